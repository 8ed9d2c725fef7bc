#include "support/PlayTest.h"

#include "engine/canvas/CanvasQueries.h"
#include "game/world/resources/PlayerResourcesHolder.h"

namespace game {

DataValue PlayTest::Do(std::string_view command) {
    DataValue answer = MakeDriver().Execute(command);
    EXPECT_EQ(answer["error"].Text(), "") << command;
    return answer;
}

void PlayTest::PutPlayerAt(Vec3 position) {
    Player().GetNode().SetPosition(position);
    Step(3);
}

float PlayTest::Total(GameResourceType type) {
    return PlayerResourcesHolder::Instance()->Total(type);
}

void PlayTest::Give(GameResourceType type, float count) {
    PlayerResourcesHolder::Instance()->AddResources(type, count, false);
}

std::vector<std::string> PlayTest::Texts() {
    return canvas::VisibleTexts();
}

} // namespace game
