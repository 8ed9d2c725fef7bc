/*
 * Names the data fields of Attribution, one for each member and under the member's own name. All
 * are optional, so data that lacks some, such as the cost or the campaign, is still accepted.
 */
#include "game/services/providers/IAttributionSdk.h"

namespace game {

void Attribution::Describe(Fields& fields) {
    fields.Optional("adid", adid);
    fields.Optional("network", network);
    fields.Optional("adgroup", adgroup);
    fields.Optional("campaign", campaign);
    fields.Optional("creative", creative);
    fields.Optional("clickLabel", clickLabel);
    fields.Optional("trackerName", trackerName);
    fields.Optional("trackerToken", trackerToken);
    fields.Optional("costType", costType);
    fields.Optional("costAmount", costAmount);
    fields.Optional("costCurrency", costCurrency);
    fields.Optional("fbInstallReferrer", fbInstallReferrer);
}

} // namespace game
