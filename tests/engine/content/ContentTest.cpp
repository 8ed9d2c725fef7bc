/*
 * Checks how content gets from text to typed values: JSON records, YAML assets, colours, curves,
 * the library of definition files and the settings. Potion serves as the sample record, with one
 * description of its fields used for both writing and reading. The library tests work on real
 * files in a temporary folder, and the fixture tests define content in memory or restart the
 * engine. Faults in definitions are expected as ContentError, mostly with file and line in the
 * message, whereas faulty JSON gives false and faulty settings a log entry.
 */
#include <future>

#include "engine/content/Json.h"
#include "engine/content/Settings.h"
#include "engine/content/Yaml.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Flavour { Mint, Plum };

struct Potion {
    static constexpr std::string_view Folder = "potions";

    // The calls fix both the names and the order of fields in written JSON. A field that is
    // missing or does not fit keeps the member's initial value, except that an asset without a
    // name is refused.
    void Describe(Fields& fields) {
        fields.Required("name", name);
        fields.Optional("flavour", flavour);
        fields.Optional("strength", strength);
        fields.Optional("doses", doses);
        fields.Check(strength > 0, "strength must be above 0");
    }

    std::string name = "Tonic";
    Flavour flavour = Flavour::Mint;
    float strength = 1;
    std::vector<int> doses{1, 2};
};

TEST(Json, WritesFieldsInOrderWithShortFloatsAndValidText) {
    // The invalid byte is replaced by U+FFFD, written here as EF BF BD. An enum is written as its
    // number, and 0.1f in the fewest digits that still identify it.
    EXPECT_EQ(ToJson(Potion{"\"Fizz\"\xff", Flavour::Plum, 0.1f}),
              "{\"name\":\"\\\"Fizz\\\"\xef\xbf\xbd\",\"flavour\":1,\"strength\":0.1,\"doses\":[1,2]}");
}

TEST(Json, EscapesTextAndSpellsNumbersAsJsonDoes) {
    const std::pair<DataValue, std::string_view> cases[] = {
        {DataValue("plain words 12"), R"("plain words 12")"},
        {DataValue("tab\tline\nend\\"), R"("tab\tline\nend\\")"},
        {DataValue(R"(say "hi" \ /)"), R"("say \"hi\" \\ /")"},
        {DataValue("\x01\x1f\x7f"), "\"\\u0001\\u001f\x7f\""},
        {DataValue("caf\xc3\xa9 \xe2\x9c\xa8"), "\"caf\xc3\xa9 \xe2\x9c\xa8\""},
        {DataValue(DataValue::Kind::Number, "-12.5e-3"), "-12.5e-3"},
        {DataValue(DataValue::Kind::Number, "0"), "0"},
        {DataValue(DataValue::Kind::Number, ".5"), "0.5"},
        {DataValue(DataValue::Kind::Number, "01"), "1"},
        {DataValue(DataValue::Kind::Number, "1."), "1"},
    };
    for (const auto& [value, json] : cases) EXPECT_EQ(WriteJson(value), json) << value.Text();
    EXPECT_EQ(WriteJson(DataValue::Map().Set("k\"", DataValue::List().Add(1).Add("x"))), R"({"k\"":[1,"x"]})");
}

TEST(Json, ReadsWhatFitsAndKeepsDefaultsForTheRest) {
    Potion potion;
    // A number for the name, a strength too large for a float and an unknown key are passed over.
    // Of the two flavours the last wins, even though 9 names no enumerator, and the bad list item
    // is left out while its neighbours stay.
    EXPECT_TRUE(FromJson(R"({"name":7,"strength":1e99,"new":true,"flavour":0,"flavour":9,"doses":[5,"x",6]})", potion));
    EXPECT_EQ(ToJson(potion), R"({"name":"Tonic","flavour":9,"strength":1,"doses":[5,6]})");
}

TEST(Json, RefusesWhatIsNotARecord) {
    // Nesting 100,000 levels deep must give a plain refusal, not exhaust the stack. The other text
    // holds over nine million characters and is refused for its size.
    const std::string deep = R"({"a":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    const std::string huge = R"({"name":")" + std::string(9 << 20, 'x') + R"("})";
    Potion potion;
    for (const std::string& text : std::vector<std::string>{"", "[]", R"({"name":"Cut)", "{} x", deep, huge}) {
        // Only the first 20 characters go into the failure message, as two of the texts are
        // enormous.
        EXPECT_FALSE(FromJson(text, potion)) << text.substr(0, 20);
    }
}

using Content = EngineTest;

TEST_F(Content, AssetsBuildOnEachOtherAndAreShared) {
    Define("potions", R"(
Base: {params: {power: 2}, name: 007, strength: $power, doses: [3]}
Strong: {like: Base, with: {power: 9}, flavour: Plum}
Ouroboros: {like: Ouroboros}
Nameless: {nmae: x}
Weak: {like: Base, strength: 0})");
    // Strong passes power 9 into Base, replacing the default 2, and adds its own flavour. The name
    // keeps its zeros because it is read as text, and the list from the asset replaces the default
    // doses.
    EXPECT_EQ(ToJson(*Asset<Potion>::Load("Strong")), R"({"name":"007","flavour":1,"strength":9,"doses":[3]})");
    EXPECT_EQ(Asset<Potion>::Load("Base"), Asset<Potion>::Load("Base"));

    for (const auto& [name, fault] :
         {std::pair{"Ouroboros", "test.yaml:4: like: 'Ouroboros' includes itself"},
          {"Nameless", "test.yaml:5: Nameless: the required field 'name' is missing (is 'nmae'"},
          {"Weak", "strength must be above 0"}}) {
        EXPECT_THAT([&] { Asset<Potion>::Load(name); }, ThrowsMessage<ContentError>(HasSubstr(fault)));
    }
}

TEST_F(Content, AssetsThatOnlyTheCacheHoldsAreLetGoOfAndMadeAgain) {
    Define("potions", "Kept: {name: a}\nDropped: {name: b}");
    const Asset<Potion> kept = Asset<Potion>::Load("Kept");
    // The handle is a temporary, so after this statement only the cache holds the asset.
    Asset<Potion>::Load("Dropped")->strength = 5;

    EXPECT_EQ(Asset<Potion>::ReleaseUnused(), 1);
    EXPECT_EQ(Asset<Potion>::Load("Kept"), kept);
    // Made anew from its definition, the change to the one let go of is gone.
    EXPECT_EQ(Asset<Potion>::Load("Dropped")->strength, 1);
    // Loading Dropped again put it back in the cache with no other holder, so it goes once more.
    // Kept survives each pass because the local handle holds it.
    EXPECT_EQ(Asset<Potion>::ReleaseUnused(), 1);
    EXPECT_EQ(Asset<Potion>::ReleaseUnused(), 0);
}

TEST_F(Content, ReadsColoursAndCurves) {
    Define("palette", "testRed: '#ff000033'\ntestAlias: testRed\ntestCircle: testCircle");
    const auto yaml = [](const std::string& text) { return ParseYaml(text, "test.yaml"); };
    // The alias leads to testRed, whose alpha 33 is 51 of 255, or 0.2. A number after a name
    // replaces that alpha instead of multiplying it.
    EXPECT_EQ(ReadContent<Color>("testAlias"), (Color{1, 0, 0, 0.2f}));
    EXPECT_EQ(ReadContent<Color>("testRed 0.5"), (Color{1, 0, 0, 0.5f}));
    // Refused are a wrong digit count, digits that are not hexadecimal, an alpha above 1 and a
    // name that leads back to itself.
    for (const char* faulty : {"#ff00", "#gg0000", "testRed 2", "testCircle"}) {
        EXPECT_THROW(ReadContent<Color>(faulty), ContentError) << faulty;
    }
    EXPECT_FLOAT_EQ(ReadContent<Curve>(yaml("{linear: [[0, 2], [2, 4]]}")).Evaluate(0.5f), 2.5f);
    // A third number is the key's slope. Halfway, the rise from 0 to 1 gives 0.5 and the slope 2
    // adds an eighth of itself, 0.25, while the second key's slope is 0.
    EXPECT_FLOAT_EQ(ReadContent<Curve>(yaml("[[0, 0, 2], [1, 1]]")).Evaluate(0.5f), 0.75f);
    // Keys must come in order of time.
    EXPECT_THROW(ReadContent<Curve>(yaml("[[1, 0], [0, 1]]")), ContentError);
    // Four numbers give the slopes in and out; the slope out of the first key shapes the start.
    EXPECT_FLOAT_EQ(ReadContent<Curve>(yaml("[[0, 0, 9, 0], [1, 0]]")).Evaluate(0.5f), 0);
    // The slope out is 2, and an eighth of it lifts the middle to 0.25.
    EXPECT_GT(ReadContent<Curve>(yaml("[[0, 0, 0, 2], [1, 0]]")).Evaluate(0.5f), 0.2f);
    for (const char* faulty : {"[[0]]", "[[0, 1, 2, 3, 4]]", "[0, 1]", "[[0, x]]", "[]"}) {
        EXPECT_THROW(ReadContent<Curve>(yaml(faulty)), ContentError) << faulty;
    }
}

TEST(ContentLibrary, FindsDefinitionsInAnyFileAndRefusesANameGivenTwice) {
    const TemporaryFolder root;
    std::filesystem::create_directories(root.Path() / "potions/rare");
    // ReplaceFile returns something that is false on success, hence ASSERT_FALSE.
    ASSERT_FALSE(ReplaceFile(root.Path() / "potions/a.yaml", "# Common\nTonic:\n  name: x\n"));
    ASSERT_FALSE(ReplaceFile(root.Path() / "potions/rare/b.yaml", "\nElixir: {name: y}\n"));
    EXPECT_EQ(ContentLibrary(root.Path()).Find("potions", "Elixir")["name"].Text(), "y");

    ASSERT_FALSE(AppendToFile(root.Path() / "potions/rare/b.yaml", "Tonic: {}\n"));
    EXPECT_THAT(
        [&] { ContentLibrary(root.Path()).Names("potions"); },
        ThrowsMessage<ContentError>(HasSubstr("potions/rare/b.yaml:3: 'Tonic' is already defined in potions/a.yaml")));
}

TEST(ContentLibrary, TakesOverFilesReadOnAWorkerRoundByRoundAndLeavesAFaultyOneToItsFirstUse) {
    const TemporaryFolder root;
    std::filesystem::create_directories(root.Path() / "scenes");
    std::filesystem::create_directories(root.Path() / "templates");
    ASSERT_FALSE(ReplaceFile(root.Path() / "scenes/Yard.yaml", "Yard:\n  - {name: Gate, template: Arch}\n"));
    ASSERT_FALSE(ReplaceFile(root.Path() / "templates/stone.yaml", "Arch: {children: [{template: Pillar}]}\n"));
    ASSERT_FALSE(ReplaceFile(root.Path() / "templates/wood.yaml", "Pillar: {}\nPlank: [\n"));
    ContentLibrary library(root.Path());
    // Listing names does not throw although wood.yaml has an unclosed list, so that fault surfaces
    // only when the file is parsed.
    library.Names("templates");
    const auto readOnAWorker = [](std::vector<ContentLibrary::UnparsedFile> files) {
        // Parse is given the files alone and no library, so the worker shares no library object
        // with this thread. Waiting on get makes the round trip complete before the test goes on.
        return std::async(std::launch::async, &ContentLibrary::Parse, std::move(files)).get();
    };
    const auto namesOf = [](const std::vector<ContentLibrary::UnparsedFile>& files) {
        std::vector<std::string> names;
        for (const auto& file : files) names.push_back(file.name);
        return names;
    };

    std::vector<ContentLibrary::ParsedFile> scene = readOnAWorker(library.UnparsedFileOf("scenes", "Yard"));
    ASSERT_EQ(scene.size(), 1);
    // Read the names before Adopt, since the parsed scene is moved away there. Only Arch is named
    // so far; Pillar comes to light once stone.yaml has been parsed, which is why loading goes in
    // rounds.
    const std::vector<ContentLibrary::UnparsedFile> named = library.UnparsedFilesNamedIn(*scene[0].value);
    EXPECT_THAT(namesOf(named), testing::ElementsAre("templates/stone.yaml"));
    library.Adopt(std::move(scene));
    EXPECT_TRUE(library.UnparsedFileOf("scenes", "Yard").empty());
    EXPECT_EQ(library.Find("scenes", "Yard").Items().at(0)["template"].Text(), "Arch");

    std::vector<ContentLibrary::ParsedFile> arch = readOnAWorker(named);
    EXPECT_THAT(namesOf(library.UnparsedFilesNamedIn(*arch[0].value)), testing::ElementsAre("templates/wood.yaml"));
    library.Adopt(std::move(arch));
    EXPECT_TRUE(library.UnparsedFilesNamedIn(library.Find("scenes", "Yard")).empty());

    std::vector<ContentLibrary::ParsedFile> faulty = readOnAWorker(library.UnparsedFileOf("templates", "Pillar"));
    // The fault in Plank leaves the whole file without a value, so Pillar is lost too. Adopting it
    // does not throw; the error waits for the first Find.
    EXPECT_FALSE(faulty.at(0).value);
    library.Adopt(std::move(faulty));
    EXPECT_THAT([&] { library.Find("templates", "Pillar"); },
                ThrowsMessage<ContentError>(HasSubstr("templates/wood.yaml:")));
}

TEST_F(Content, ThePlayersSettingsOverrideSingleKeysUnlessTheFileIsFaulty) {
    const auto restartWith = [&](std::string_view settings) {
        ASSERT_FALSE(ReplaceFile(dataFolder.Path() / "settings.yaml", settings));
        // The settings file is written first because the restart is what makes the engine read it.
        Restart();
    };
    restartWith("accessCode: 0042");
    EXPECT_EQ(Settings::Text("accessCode"), "0042");
    EXPECT_EQ(Settings::Text("gameId"), "wandisle");

    restartWith("accessCode: 1\ngameID: x");
    // One unknown key discards the whole file, so accessCode falls back to its default as well.
    EXPECT_EQ(Settings::Text("accessCode"), "9071");
    EXPECT_EQ(CountLogged("settings.yaml:2: gameID: unknown setting (did you mean 'gameId'?)"), 1);
    restartWith("remote: [");
    // The log outlives restarts: one entry comes from the unknown key and one from this broken
    // file.
    EXPECT_EQ(CountLogged("this file is ignored"), 2);
}

} // namespace
} // namespace engine
