/*
 * Holds back a quest's completion until the quest has started, and turns the player's entry into
 * the hall into that completion: MainHallEnterTrigger raises its event, MainHallQuest listens from
 * its start on, and CompleteQuest passes it on as OnComplete.
 */
#include "game/story/quests/BaseQuest.h"

#include "engine/physics/Collider.h"
#include "game/player/PlayerBehaviour.h"
#include "game/world/tiles/TileBehaviour.h"

namespace game {

void BaseQuest::Describe(Fields& fields) {
    fields.Optional("startManual", startManual);
    fields.Optional("tileToStart", tileToStart);
    fields.Required("questText", questText);
    fields.Required("lookAtTransform", lookAtTransform);
    fields.Check(startManual || tileToStart, "a quest that is not started by a call needs its tileToStart");
}

void BaseQuest::StartQuest() {
    // Listeners run while IsStarted() is still false, so a CompleteQuest call from one of them
    // does nothing.
    OnStart.Raise();
    _isStarted = true;
}

void BaseQuest::CompleteQuest() {
    if (_isStarted) OnComplete.Raise();
}

void MainHallEnterTrigger::OnTriggerEntered(Collider& other) {
    if (other.GetComponent<PlayerBehaviour>()) MainHallTrigger.Raise();
}

void MainHallQuest::Describe(Fields& fields) {
    BaseQuest::Describe(fields);
    fields.Required("trigger", trigger);
}

void MainHallQuest::StartQuest() {
    BaseQuest::StartQuest();
    // Dropping an earlier subscription first keeps a repeated start from stacking a second one.
    trigger->MainHallTrigger.Unsubscribe(*this);
    trigger->MainHallTrigger.Subscribe(*this, &MainHallQuest::CompleteQuest);
}

REGISTER_COMPONENT(BaseQuest);
REGISTER_COMPONENT(MainHallQuest);
REGISTER_COMPONENT(MainHallEnterTrigger);

} // namespace game
