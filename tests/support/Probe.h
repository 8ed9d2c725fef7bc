#pragma once

#include "engine/Engine.h"

namespace engine {

/// A component for tests: it writes its hooks into a shared journal, and runs what a test hangs on them.
class Probe final : public Component {
public:
    struct Journal {
        std::vector<std::string> lines;
    };

    /// The lines since the last call, such as "A wake", joined by commas.
    static std::string TakeJournal();

    void Describe(Fields& fields) override;

    Callback<> onFrame;
    Event<> OnPoked;
    Ref<Node> target;
    Ref<Probe> partner;
    Template copyOf;
    int order = 0;

private:
    void Note(std::string_view hook) const;

    void OnWake() override { Note("wake"); }
    void OnEnabled() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFrame() override;
    void OnDisabled() override { Note("disable"); }
    void OnDestroyed() override { Note("destroy"); }
    int ExecutionOrder() const override { return order; }
};

} // namespace engine
