/*
 * Shows and hides a hint by switching its node on and off.
 */
#include "game/story/tutorials/TutorialItem.h"

namespace game {

void TutorialItem::Play() {
    GetNode().SetActive(true);
}

void TutorialItem::Stop() {
    GetNode().SetActive(false);
}

REGISTER_COMPONENT(TutorialItem);

} // namespace game
