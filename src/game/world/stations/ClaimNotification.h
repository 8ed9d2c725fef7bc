#pragma once

#include "engine/audio/SoundEmitter.h"
#include "engine/canvas/Image.h"
#include "game/Prelude.h"
#include "game/core/foundation/SceneSingleton.h"
#include "game/world/resources/GameResourceType.h"

namespace game {

class IStartupFactory;

/// The notices on the HUD that an exchange or a wand upgrade is ready to be claimed.
class ClaimNotification final : public SceneSingleton<ClaimNotification> {
public:
    void Describe(Fields& fields) override;
    void Construct(IStartupFactory& startupFactory) { _startupFactory = &startupFactory; }

    void ShowExchange(GameResourceType type);
    void ShowUpgrade() { Show(*upgradeNotification); }
    /// While the level is loading, the notice waits until it can be seen.
    void Show(Node& target) { StartTask(Announce(target)); }

private:
    Task<> Announce(Ref<Node> target);

    Ref<Image> exchangeIcon;
    Ref<Node> exchangeNotification;
    Ref<Node> upgradeNotification;
    float waitTime = 3;
    Curve startScaleCurve = Curve::SmoothStep(0, 1);
    Curve endScaleCurve = Curve::SmoothStep(0, 1);
    Ref<SoundEmitter> sound;
    IStartupFactory* _startupFactory = nullptr;
};

} // namespace game
