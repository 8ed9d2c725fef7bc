#pragma once

#include "game/services/providers/IAttributionSdk.h"
#include "game/services/studio/QuillatPrelude.h"

namespace QuillatSpace {

/// Asks the attribution SDK where the install came from, less and less often until it knows, and reports news.
class QuillatAttribution final : public Component {
public:
    static void Init();

private:
    Task<> Poll();
    static void Report(const game::Attribution& attribution, int tryCount);
};

} // namespace QuillatSpace
