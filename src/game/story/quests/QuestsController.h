#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/widgets/Button.h"
#include "game/Prelude.h"
#include "game/core/foundation/ImprovedBehaviour.h"
#include "game/world/tiles/TileBehaviour.h"

namespace game {

class BaseQuest;
class IGameFactory;

/// The quest panel of the HUD: it pops up in the middle with the quest's text, settles in the top-left corner, offers
/// a look at the goal, and fades when the quest is done. A level without a quest leaves `baseQuest` empty.
class QuestsController final : public ImprovedBehaviour {
public:
    void Describe(Fields& fields) override;
    void Construct(IGameFactory& gameFactory) { _gameFactory = &gameFactory; }

    /// Shows the panel and starts the quest.
    void StartQuest();
    /// Flies the camera to the quest's goal and back; not while something else holds the player.
    void ShowQuestTarget();

    /// How long the flight to a target this far from the player takes.
    float FlightTime(float distance) const;

private:
    void OnWake() override;
    void OnTileStateChanged(TileBehaviour& tile, TileState state);
    void ShowPanel();
    void OnQuestCompleted();
    Task<> LookAtTarget();

    Ref<BaseQuest> baseQuest;
    Ref<Text> questText;
    Ref<CanvasGroup> group;
    Ref<Button> lookAtButton;
    float startScaleMult = 1;
    float endScaleMult = 1;
    Ref<Node> endMoveTarget;
    float cameraMoveSpeed = 10;
    float lookTime = 1;
    Vec2 moveToTargetMinMax{1, 3};
    Curve moveToTargetCurve;
    IGameFactory* _gameFactory = nullptr;
};

} // namespace game
