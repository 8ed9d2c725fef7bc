/*
 * Eleven enemy figures share one scene and are driven in turn through walking, attacking, dying
 * and reviving, using only animator parameters. The state name shows which step was reached, and
 * the height of the head shows whether the body really fell and rose.
 */
#include "engine/animation/Animator.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using EnemyFigures = EngineTest;

TEST_F(EnemyFigures, AttackOnceAndStayDownUntilRevived) {
    const std::pair<std::string, bool> kinds[] = {
        {"Skeleton", true},    {"Spider", true},      {"Troll", true},           {"BlueGolem", true},
        {"Ghost", true},       {"Rat", false},        {"Goblin", false},         {"PinkPig", false},
        {"DarkWizard", false}, {"GreenGolem", false}, {"VovazavovEnemy", false},
    };
    std::string scene;
    for (const auto& kind : kinds) {
        // Doubled braces are literal ones in a format string, so Rat yields "- {name: Rat,
        // template: RatFigure}".
        scene += fmt::format("- {{name: {0}, template: {0}Figure}}\n", kind.first);
    }
    Load(scene);

    for (const auto& [kind, melee] : kinds) {
        SCOPED_TRACE(kind);
        Animator& figure = Find<Animator>(kind);
        const Node& head = Find(kind + "/Head");
        // This is the reference for both the fall and the revival, so it has to be read before the
        // figure is driven.
        const float standing = head.Position().y;

        figure.SetBool("IsMoving", true);
        // Melee kinds take Attack as a trigger and leave the state by themselves; for the others
        // it is a bool that must be cleared before they return to Move.
        melee ? figure.SetTrigger("Attack") : figure.SetBool("Attack", true);
        RunFor(0.5);
        EXPECT_EQ(figure.StateName(), "Attack");
        if (!melee) {
            figure.SetBool("Attack", false);
        }
        RunFor(1);
        EXPECT_EQ(figure.StateName(), "Move");

        figure.SetTrigger("Death");
        RunFor(3);
        EXPECT_EQ(figure.StateName(), "Dead");
        // The spider is no lower on its back than on its feet.
        if (kind != "Spider") {
            EXPECT_LT(head.Position().y, standing * 0.7f);
        }

        figure.SetBool("IsMoving", false);
        figure.SetTrigger("Idle");
        RunFor(0.2);
        EXPECT_NEAR(head.Position().y, standing, 0.25f);
    }
}

} // namespace
} // namespace engine
