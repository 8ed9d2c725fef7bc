/*
 * Holds the level table and answers lookups by level or by perk. The content checks tie its parts
 * together: enough rows for the designers' fill, offers of a size that the level-up screen can lay
 * out, and a worth for each perk on offer. Lookups by level clamp their argument, so a level
 * outside the table still gets a row or a title. Levels count from 1 while rows count from 0, but
 * the titles are indexed by the level itself.
 */
#include "game/progression/levels/LevelUpData.h"

namespace game {

REGISTER_ASSET(LevelUpData);

namespace {

using enum LevelUpPerks;

// The standard offers end at level 100, so a shorter table would have no row for the last of them.
constexpr int FewestLevels = 100;

/// By level, so the first is never shown.
constexpr std::array<std::string_view, 99> wizardNames{
    "Apprentice", "Novice",   "Enigma",   "Glyph",    "Spark",   "Arcane",    "Ember",     "Lumos",    "Whirl",
    "Spry",       "Nexus",    "Flare",    "Sojourn",  "Breeze",  "Solace",    "Celestia",  "Riddle",   "Rune",
    "Mistral",    "Vitalis",  "Aurora",   "Nimbus",   "Phoenix", "Serene",    "Radiant",   "Astral",   "Cascade",
    "Talon",      "Zephyr",   "Reverie",  "Chronos",  "Aether",  "Synergy",   "Lumin",     "Embera",   "Cyclone",
    "Arcanum",    "Volta",    "Aegis",    "Ethos",    "Mystic",  "Ignis",     "Enchant",   "Valora",   "Whisp",
    "Emberon",    "Velox",    "Elysium",  "Prophecy", "Vortex",  "Azura",     "Celesto",   "Tenebris", "Ignisar",
    "Miracul",    "Sylvan",   "Thundara", "Vitalum",  "Astra",   "Fulmen",    "Incanta",   "Soluna",   "Turbine",
    "Tempest",    "Vireo",    "Nebula",   "Calypso",  "Ventus",  "Valere",    "Astrum",    "Tempus",   "Elara",
    "Effervor",   "Lumina",   "Incendia", "Emberis",  "Etheris", "Virescent", "Afflatus",  "Eshara",   "Cadenza",
    "Insendio",   "Zephirum", "Cinders",  "Pyralis",  "Lumenis", "Auroral",   "Scintilla", "Vivara",   "Stellis",
    "Zyphire",    "Lucenta",  "Bellator", "Ensorcel", "Isolde",  "Florana",   "Exundar",   "Meridian", "Valerian"};

// The 33 offers below belong to levels 68 to 100, in order. Adding or removing one shifts the
// level at which they end.
constexpr int FirstLateLevel = 68;
constexpr LevelUpPerks LatePerks[][3] = {
    {Health, ExtraRVDrop, MovementSpeed}, {ExtraRVDrop, MovementSpeed, Damage},
    {ExtraDrop, Health, ExtraRVDrop},     {AttackSpeed, ExtraRVDrop, ExtraDrop},
    {Health, ExtraDrop, MovementSpeed},   {ExtraRVDrop, AttackSpeed, Health},
    {Damage, Health, MovementSpeed},      {MovementSpeed, AttackSpeed, Damage},
    {Health, Damage, MovementSpeed},      {ExtraRVDrop, MovementSpeed, AttackSpeed},
    {ExtraDrop, Health, ExtraRVDrop},     {AttackSpeed, ExtraRVDrop, ExtraDrop},
    {Health, ExtraDrop, Damage},          {AttackSpeed, MovementSpeed, Health},
    {Damage, Health, AttackSpeed},        {MovementSpeed, AttackSpeed, Damage},
    {Damage, ExtraRVDrop, MovementSpeed}, {ExtraRVDrop, MovementSpeed, Health},
    {ExtraDrop, Health, ExtraRVDrop},     {Damage, ExtraRVDrop, ExtraDrop},
    {Health, ExtraDrop, MovementSpeed},   {AttackSpeed, MovementSpeed, Health},
    {Damage, Health, AttackSpeed},        {MovementSpeed, ExtraRVDrop, Damage},
    {AttackSpeed, Damage, MovementSpeed}, {ExtraRVDrop, MovementSpeed, Health},
    {ExtraDrop, Health, ExtraRVDrop},     {MovementSpeed, ExtraRVDrop, ExtraDrop},
    {Health, ExtraDrop, Damage},          {AttackSpeed, MovementSpeed, Health},
    {Damage, Health, AttackSpeed},        {MovementSpeed, AttackSpeed, Damage},
    {ExtraRVDrop, Damage, MovementSpeed}};

} // namespace

void LevelInfo::Describe(Fields& fields) {
    fields.Required("expToUnlock", expToUnlock);
    fields.Required("perks", perks);
    // The experience bar divides by this number.
    fields.Check(expToUnlock > 0, "expToUnlock must be above 0");
    // The level-up screen has one layout of three cards and one of two, and picks between them by
    // this count.
    fields.Check(perks.size() == 2 || perks.size() == 3, "a level offers 2 or 3 perks");
}

void PerkData::Describe(Fields& fields) {
    fields.Required("perk", perk);
    fields.Required("multiPerLevel", multiPerLevel);
}

void LevelUpData::Describe(Fields& fields) {
    fields.Required("levelInfos", levelInfos);
    fields.Required("perkInfos", perkInfos);
    fields.Check(LastLevel() >= FewestLevels, "levelInfos needs at least 100 rows");
    for (const LevelInfo& level : levelInfos) {
        // Without its row, a perk could be chosen and yet add nothing, because its worth would
        // read as 0.
        for (const LevelUpPerks perk : level.perks)
            fields.Check(std::ranges::count(perkInfos, perk, &PerkData::perk) > 0,
                         fmt::format("perkInfos has no row for {}", EnumName(perk)));
    }
}

const LevelInfo& LevelUpData::GetLevelInfo(int levelAchieved) const {
    // Level 1 reads row 0, and so does level 0; with 100 rows, level 150 reads row 99. The table
    // must not be empty, since std::clamp needs a lower bound that is not above the upper one.
    return levelInfos[std::clamp(levelAchieved, 1, LastLevel()) - 1];
}

float LevelUpData::GetMulti(LevelUpPerks perk) const {
    // The first row wins if a perk is listed twice.
    const auto row = std::ranges::find(perkInfos, perk, &PerkData::perk);
    return row == perkInfos.end() ? 0 : row->multiPerLevel;
}

std::string_view LevelUpData::WizardName(int level) {
    // There are 99 titles, at indices 0 to 98. Level 1 is "Novice", and levels 98, 99 and 100 are
    // all "Valerian".
    return wizardNames[std::clamp(level, 0, static_cast<int>(wizardNames.size()) - 1)];
}

void LevelUpData::FillPerks() {
    int row = FirstLateLevel - 1;
    // Starts at row 67, which is level 68, and replaces only the perks; the experience stays as it
    // was. In a table that is too short, at() throws once the rows run out, after the earlier ones
    // have been changed.
    for (const auto& perks : LatePerks) levelInfos.at(row++).perks.assign(std::begin(perks), std::end(perks));
}

} // namespace game
