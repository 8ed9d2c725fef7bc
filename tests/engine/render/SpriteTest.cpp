/*
 * Defines sprites as text, loads them as assets and compares single pixels with the colours worked
 * out from the geometry. Each test calls Make first, which fills the sprite that At then reads.
 * Pixel rows count upward, so a higher y is nearer the top of the figure.
 */
#include "engine/render/Sprite.h"
#include "support/EngineTest.h"
#include "support/Picture.h"

namespace engine {
namespace {

constexpr Color Clear{0, 0, 0, 0};

class SpriteTest : public EngineTest {
protected:
    void Make(const std::string& definition) {
        Define(Sprite::Folder, "Made: " + definition);
        sprite = Asset<Sprite>::Load("Made");
    }
    Color At(int x, int y) const { return sprite->Pixels().At(x, y).ToColor(); }

    Asset<Sprite> sprite;
};

TEST_F(SpriteTest, FiguresArePlacedLayeredAndPremultiplied) {
    Make(R"({size: [200, 100], figures: [
        {circle: 0.8, stroke: 0.2, color: "#ff0000"},
        {box: [0.4, 0.4], at: [1.5, 0.5], mirror: true, color: "#00ff00 0.5"},
        {polygon: [[-0.2, 0], [0.2, 0], [0, 0.6]], turn: 90},
        {line: [[0, -0.6], [0, -1]], erase: true}]})");
    // The origin is pixel (100, 50) and one unit is 50 pixels, half the shorter side. The ring is
    // 0.2 wide around radius 0.8, so 0.8 up is red and 0.4 up is hollow, while 0.8 down was erased
    // by the line.
    EXPECT_THAT(At(100, 90), IsColor({1, 0, 0}));
    EXPECT_THAT(At(100, 70), IsColor(Clear));
    EXPECT_THAT(At(100, 10), IsColor(Clear));
    // A turn of 90 goes clockwise: the tip at (0, 0.6) now points right and covers x = 0.4.
    EXPECT_THAT(At(120, 50), IsColor(Color::White()));
    // The box centre (1.5, 0.5) lands at 100 + 75, 50 + 25. Half-transparent green is stored as
    // 0.5, not 1, because colour is multiplied by alpha.
    EXPECT_THAT(At(175, 75), IsColor({0, 0.5f, 0, 0.5f}));
    EXPECT_THAT(At(25, 75), IsColor({0, 0.5f, 0, 0.5f}));
    EXPECT_THAT(At(25, 25), IsColor(Clear));
}

TEST_F(SpriteTest, AModelIsSeenFromItsFrontFittedAndOutlined) {
    Make(R"({size: 100, view: 0, outline: 8, outlineColor: "#000000", model: {glow: 1, shapes: [
        {box: 1, at: [1, 1, 1], color: "#ff0000"},
        {box: [4, 4, 1], color: "#0000ff"}]}})");
    // Whoever faces a figure has its right hand on their left.
    EXPECT_THAT(At(30, 70), IsColor({1, 0, 0}));
    EXPECT_THAT(At(70, 70), IsColor({0, 0, 1}));
    EXPECT_THAT(At(11, 50), IsColor({0, 0, 1}));
    EXPECT_THAT(At(3, 50), IsColor(Color::Black()));
    EXPECT_THAT(At(0, 50), IsColor(Clear));
    // A square corner would be black here, just as the straight edge is at (3, 50).
    EXPECT_THAT(At(3, 3), IsColor(Clear)) << "the outline's corners are round";
}

TEST_F(SpriteTest, ALargeModelIsPaintedWholeAcrossTheBandsOfItsOversampledPicture) {
    // Painted in bands of 32 rows at this size; a gap or an overlap at their seams would show as a row apart.
    Make(R"({size: 512, view: 0, outline: 0, model: {glow: 1, shapes: [{box: 1, color: "#ff0000"}]}})");
    for (int y = 20; y < 492; ++y) EXPECT_THAT(At(256, y), IsColor({1, 0, 0})) << "row " << y;
    EXPECT_THAT(At(256, 1), IsColor(Clear));
    EXPECT_THAT(At(256, 510), IsColor(Clear));
}

} // namespace
} // namespace engine
