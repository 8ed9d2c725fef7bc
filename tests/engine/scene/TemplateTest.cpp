/*
 * Expands templates written as text and checks the resulting nodes, the references between them
 * and the messages for faulty content. The constructor defines the templates that every test
 * shares, and Load then builds nodes from them. References are resolved within the copy they are
 * written in, which lets several copies of one template stand side by side.
 */
#include "engine/scene/ContentCheck.h"
#include "support/EngineTest.h"
#include "support/Probe.h"

namespace engine {
namespace {

class Templates : public EngineTest {
protected:
    // Line numbers in the expected faults count from the empty first line of this text, which puts
    // TestLoop on 13. Lines added above it change that message. TestLoop and TestNeedy do no harm
    // here, as they only fail when used.
    Templates() {
        Define("templates", R"(
TestGate:
  params: {height: 1, extras: []}
  layer: Wall
  Probe: {target: Arm, order: 4}
  children:
    - {name: Post, children: [{name: Arm, position: [0, $height, 0]}]}
    - $extras...
TestTallGate:
  template: TestGate
  with: {height: 5}
  Probe: {partner: .}
TestLoop: {children: [{template: TestLoop}]}
TestNeedy: {params: {size: ~}, scale: $size})");
    }
};

TEST_F(Templates, EachCopyGetsItsOverridesAndFindsItsOwnParts) {
    Load(R"(
- {name: East, template: TestGate, Probe: {partner: TestTallGate}, overrides: {Arm: {scale: 3}}}
- {template: TestTallGate, with: {extras: [{name: Flag}]}, children: [{name: Bell, Probe: {target: East/Arm}}]}
- {name: Bare, template: TestGate, Probe: remove})");

    const Probe& east = Find<Probe>("East");
    // The second node has no name of its own and goes by that of its template.
    const Probe& tall = Find<Probe>("TestTallGate");
    // The template looks for plain Arm, and each copy finds its own, even below Post.
    EXPECT_EQ(east.target->Path(), "East/Post/Arm");
    EXPECT_EQ(east.target->LocalScale(), Vec3(3));
    EXPECT_EQ(east.target->GetLayer(), Layer::Named("Wall"));
    EXPECT_EQ(east.partner, &tall);
    // Giving only a partner leaves the template's order of 4 in place: fields are merged, not
    // replaced as a block.
    EXPECT_EQ(east.order, 4);
    EXPECT_EQ(tall.target->LocalPosition(), Vec3(0, 5, 0));
    EXPECT_EQ(tall.target->LocalScale(), Vec3(1));
    // The spread list takes the place of its entry, so Flag follows Post at index 1.
    EXPECT_EQ(Find("Flag").SiblingIndex(), 1);
    EXPECT_EQ(Find<Probe>("Bell").target, east.target);
    EXPECT_FALSE(Find("Bare").GetComponent<Probe>());
}

TEST_F(Templates, ACopyMadeAtRunTimeIsPlacedAndWokenInsideTheCall) {
    Load("- {name: Maker, position: [1, 0, 0], Probe: {copyOf: {template: TestGate, with: {height: 2}}}}");
    Probe::TakeJournal();
    const Probe& copy = Find<Probe>("Maker").copyOf.Instantiate<Probe>(Vec3(5, 0, 0), Quat(), &Find("Maker"));
    EXPECT_EQ(Probe::TakeJournal(), "TestGate wake, TestGate enable");
    // The position given is in world space: relative to Maker at x = 1 it would end up at 6. The
    // height of 2 comes from the parameter stored with the reference.
    EXPECT_THAT(copy.target->Position(), IsNear({5, 2, 0}));
}

TEST_F(Templates, FaultsNameFileLineAndTheNearestValidName) {
    const std::pair<std::string, std::string> cases[] = {
        {"- {Prboe: {}}", "test.yaml:2: Prboe: neither a component nor a key of a node (did you mean 'Probe'?)"},
        {"- Probe:\n    targt: A", "test.yaml:3: targt: unknown field (did you mean 'target'?)"},
        {"- {name: Gate, Probe: {target: Gaet}}", "test.yaml:2: there is no node 'Gaet' (did you mean 'Gate'?)"},
        {"- {name: A}\n- {Probe: {partner: A}}", "test.yaml:3: the node 'A' has no engine::Probe"},
        {"- {Probe: {target: A}, name: P, children: [{name: A}, {name: A}]}", "'A' could be P/A or P/A"},
        {"- {Probe: {target: ../..}}", "there is no node '../..'"},
        {"- {template: TestGat}", "test.yaml:2: there is no 'TestGat' under templates/ (did you mean 'TestGate'?)"},
        {"- {template: TestLoop}", "test.yaml:13: template: 'TestLoop' includes itself"},
        {"- {template: TestNeedy}", "test.yaml:2: 'TestNeedy' needs the parameter 'size'"},
        {"- {template: TestTallGate, with: {hight: 2}}", "hight: unknown parameter (did you mean 'height'?)"},
        {"- {template: TestGate, overrides: {Amr: {}}}", "no node 'Amr' to override (did you mean 'Arm'?)"},
        {"- {position: [1, 2]}", "test.yaml:2: position: expected a list of 3 numbers"},
        {"- {layer: Wal}", "did you mean 'Wall'?"},
        {"- {Probe: {order: 1.5}}", "order: expected a whole number"},
        {"- {name: A, name: B}", "name: given twice"},
        {"- {children: 3}", "children: expected a list of nodes"},
        {"- 7", "test.yaml:2: expected a node"},
        {"- {name: [", "test.yaml:"},
        {"- " + std::string(5000, '['), "test.yaml:2: "},
    };
    for (const auto& [nodes, fault] : cases) {
        EXPECT_THAT([&] { Load(nodes); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(fault))) << nodes;
    }
}

TEST_F(Templates, TheContentCheckListsFaultsButLetsATemplateLeaveThingsToItsUsers) {
    // These join the templates of the constructor, so TestLoop is still there to be reported.
    Define("templates", "TestOpenEnd: {Probe: {target: Elsewhere}}\nTestCopied: {Probe: {target: Outside}}");
    Define("scenes", "TestFaults:\n- {Probe: {ordre: 1}}\n- {name: Outside, Probe: {copyOf: TestCopied}}");
    using testing::HasSubstr;
    // The list is exact. Elsewhere and the missing size of TestNeedy are absent from it, because a
    // user of the template may supply them. Outside is reported although the scene has such a
    // node, because a copy made at run time does not find it there.
    EXPECT_THAT(ContentCheck::Run(), testing::ElementsAre(HasSubstr("ordre"), HasSubstr("'TestLoop' includes itself"),
                                                          HasSubstr("no node 'Outside'")));
}

} // namespace
} // namespace engine
