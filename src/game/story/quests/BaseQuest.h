#pragma once

#include "game/Prelude.h"
#include "game/core/foundation/ImprovedBehaviour.h"
#include "game/core/foundation/SceneSingleton.h"

namespace game {

class TileBehaviour;

/// A level's errand, shown on the quest panel. It starts when its tile opens or when a story step says so, and is
/// forgotten at every load.
class BaseQuest : public ImprovedBehaviour {
public:
    void Describe(Fields& fields) override;

    virtual void StartQuest();
    /// Counts only once the quest has started.
    void CompleteQuest();

    bool StartManual() const { return startManual; }
    const std::string& QuestText() const { return questText; }
    /// Null for a quest that is started by a call.
    TileBehaviour* TileToStart() const { return tileToStart.Get(); }
    /// Where the camera flies to show the quest's goal.
    Node& CameraMoveTarget() const { return *lookAtTransform; }
    bool IsStarted() const { return _isStarted; }

    Event<> OnStart;
    Event<> OnComplete;

private:
    bool startManual = false;
    Ref<TileBehaviour> tileToStart;
    std::string questText;
    Ref<Node> lookAtTransform;
    bool _isStarted = false;
};

/// Reports every entry of the player into the main hall.
class MainHallEnterTrigger final : public SceneSingleton<MainHallEnterTrigger> {
public:
    Event<> MainHallTrigger;

private:
    void OnTriggerEntered(Collider& other) override;
};

/// Done when the player walks into the main hall.
class MainHallQuest final : public BaseQuest {
public:
    void Describe(Fields& fields) override;
    void StartQuest() override;

private:
    Ref<MainHallEnterTrigger> trigger;
};

} // namespace game
