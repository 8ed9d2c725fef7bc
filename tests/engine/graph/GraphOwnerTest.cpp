/*
 * Runs state graphs written in YAML against a puppet component that records what it is told to do.
 * The puppet binds names to its methods, and the graph's steps and conditions refer to those
 * names. Run defines the graph, loads a stage with the puppet and a second node, and starts it.
 * The tests then advance time and compare the record, or expect an error that points at the faulty
 * line.
 */
#include "engine/graph/GraphBindings.h"
#include "engine/graph/GraphOwner.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

enum class Mood { Calm, Cross };

class Puppet final : public Component, public GraphTarget {
public:
    // These names are what the YAML uses, so renaming one breaks the graphs below. Arguments are
    // converted to the parameter types, which turns King into a node.
    void DescribeGraph(GraphBindings& graph) override {
        graph.Operation("Bow", *this, &Puppet::Bow);
        graph.Operation("Greet", *this, &Puppet::Greet);
        graph.Operation("Count", *this, &Puppet::Count);
        graph.Value("Mood", *this, &Puppet::GetMood);
    }

    void Bow() { done.emplace_back("bow"); }
    bool Greet(Node& whom, std::string_view word) {
        done.push_back(fmt::format("{} {}", word, whom.Name()));
        return true;
    }
    // The list parameter takes all arguments of the step together, so two names count as 2.
    void Count(const std::vector<Ref<Node>>& nodes) { done.push_back(std::to_string(nodes.size())); }
    Mood GetMood() const { return mood; }

    Mood mood = Mood::Calm;
    std::vector<std::string> done;
};

REGISTER_COMPONENT(Puppet);

class Graph : public EngineTest {
protected:
    Puppet& Run(const std::string& states) {
        Global<ContentLibrary>().Define("graphs", "Play:\n  states:\n" + states, "play.yaml");
        Load("[{name: Stage, GraphOwner: {graph: Play}, Puppet: {}}, {name: King}]");
        Find<GraphOwner>("Stage").StartGraph();
        return Find<Puppet>("Stage");
    }
};

TEST_F(Graph, RunsStepsWaitsAndTakesTheFirstTransitionThatHolds) {
    Puppet& puppet = Run(R"(
    Start: {next: [{to: Sulk, when: {Mood: Cross}}, {to: Show}]}
    Show:
      do: [Bow, {wait: 1}, {Greet: [King, hail]}]
      next: {to: Sulk, when: {Mood: Cross}}
    Sulk: {do: [{Count: [King, Stage]}]}
)");
    GraphOwner& graph = Find<GraphOwner>("Stage");
    RunFor(0.9);
    // Starting a graph that is already running must not begin it anew, or a second bow would be
    // recorded.
    graph.StartGraph();
    EXPECT_THAT(puppet.done, ElementsAre("bow"));
    RunFor(5);
    EXPECT_THAT(puppet.done, ElementsAre("bow", "hail King"));
    // The steps are done, but the only transition needs Cross, so the graph stays in Show.
    EXPECT_EQ(graph.StateName(), "Show");

    puppet.mood = Mood::Cross;
    Step();
    EXPECT_THAT(puppet.done, ElementsAre("bow", "hail King", "2"));
    // Sulk has no transition, so the graph ends after its steps.
    EXPECT_FALSE(graph.IsGraphRunning());
}

TEST_F(Graph, LoopWithoutAWaitGoesRoundOnceAFrame) {
    Puppet& puppet = Run("    Again: {do: Bow, next: {to: Again}}");
    Step(3);
    // One round runs at the start and one in each of the three frames.
    EXPECT_EQ(puppet.done.size(), 4u);
}

TEST_F(Graph, GoesOnAfterAStepWhoseNodeIsGone) {
    Puppet& puppet = Run("    Show: {do: [{wait: 1}, {Greet: [King, hail]}, Bow]}");
    Find("King").Destroy();
    RunFor(2);
    ExpectError("state Show");
    // The greeting fails with a logged error that names the state, and the step after it still
    // runs.
    EXPECT_THAT(puppet.done, ElementsAre("bow"));
}

TEST_F(Graph, FaultsAreFoundAtLoadWithFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"{do: Bwo}", "did you mean 'Bow'"},
        {"{do: {Greet: King}}", "expected 2 argument"},
        {"{do: {Greet: [Queen, hail]}}", "Queen"},
        {"{next: {to: Shwo}}", "did you mean 'Show'"},
        {"{next: {to: Show, when: {Mood: Crass}}}", "Cross"},
    };
    for (const auto& [state, message] : cases) {
        EXPECT_THAT([&] { Run("    Show: " + state); },
                    testing::ThrowsMessage<ContentError>(AllOf(HasSubstr("play.yaml:3"), HasSubstr(message))));
    }
}

} // namespace
} // namespace engine
