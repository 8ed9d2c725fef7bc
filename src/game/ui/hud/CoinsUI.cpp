/*
 * Keeps a text equal to the saved number of reward tickets. Init subscribes to changes and also
 * writes the present value, which raises no change itself.
 */
#include "game/ui/hud/CoinsUI.h"

#include "game/core/save/ISaveLoadService.h"

namespace game {

void CoinsUI::Describe(Fields& fields) {
    BaseUIBehaviour::Describe(fields);
    fields.Required("coinsText", coinsText);
}

void CoinsUI::Init() {
    BaseUIBehaviour::Init();
    StoredValue<int>& tickets = _saveLoadService->RewardData().RewardTickets;
    tickets.OnValueChanged.Subscribe(*this, &CoinsUI::SetCoinsText);
    SetCoinsText(tickets.Value());
}

REGISTER_COMPONENT(CoinsUI);

} // namespace game
