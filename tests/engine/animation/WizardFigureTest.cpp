/*
 * A figure loaded from the WizardFigure template is moved and killed through its animator
 * parameters, with step events and the height of its head as the evidence.
 */
#include "engine/animation/Animator.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class WizardFigure : public EngineTest {
protected:
    WizardFigure() { Load("- {name: Wizard, template: WizardFigure}"); }

    Animator& Figure() const { return Find<Animator>("Wizard"); }
    float HeadHeight() const { return Find("Head").Position().y; }
};

TEST_F(WizardFigure, StepsInEveryDirectionButNotAtRest) {
    int steps = 0;
    Figure().OnEvent("Step").Subscribe(owner, [&steps] { ++steps; });
    for (const Vec2& velocity : {Vec2(0, 0), Vec2(0, 1), Vec2(0, -1), Vec2(1, 0), Vec2(-0.71f, 0.71f)}) {
        Figure().SetFloat("MoveVelocityX", velocity.x);
        Figure().SetFloat("MoveVelocityZ", velocity.y);
        // The subscription lasts for the whole test, so the count starts again for each velocity.
        steps = 0;
        RunFor(2.08);
        EXPECT_NEAR(steps, velocity == Vec2() ? 0 : 8, 1) << velocity.x << ", " << velocity.y;
    }
}

TEST_F(WizardFigure, FallsAnewAtEveryDeath) {
    for (int death = 0; death < 2; ++death) {
        Figure().SetLayerWeight(3, 1);
        Figure().SetTrigger("Death");
        Step();
        // Right after the trigger the head must still be high. In the second round this shows that
        // the fall starts from its beginning and not from the pose in which the first one ended.
        EXPECT_GT(HeadHeight(), 0.7f);
        RunFor(1.7);
        EXPECT_LT(HeadHeight(), 0.5f);
        Figure().SetLayerWeight(3, 0);
        Step();
    }
}

} // namespace
} // namespace engine
