#include "support/PlayTest.h"

namespace game {
namespace {

using MagicChamberPlaythrough = PlayTest;

TEST_F(MagicChamberPlaythrough, TheBotMendsTheVaultsAndGemmaSendsItToTheHub) {
    // The rainbow and blue crystals ask for the second wand, and the ring of stones is the only way to the far isle.
    const LevelRun run = PlayToTheHub(LevelType::MagicChamber);
    ExpectCleared(run, LevelType::MagicChamber);
    EXPECT_EQ(Save().PlayerData.WandLevel.Value(), 2);
    EXPECT_TRUE(Save().PlayerData.SavedSpell.Contains(SpellProjectileType::IceExplosive));
    ASSERT_FALSE(run.speakers.empty());
    EXPECT_EQ(run.speakers.front(), "Gemma");
}

} // namespace
} // namespace game
