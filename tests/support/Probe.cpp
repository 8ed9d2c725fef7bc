/*
 * Writes component hooks into one global journal shared by all probes, so a test can compare their
 * order across nodes.
 */
#include "support/Probe.h"

#include <fmt/format.h>

namespace engine {

REGISTER_COMPONENT(Probe);

std::string Probe::TakeJournal() {
    return fmt::format("{}", fmt::join(std::exchange(Global<Journal>().lines, {}), ", "));
}

void Probe::Describe(Fields& fields) {
    fields.Optional("target", target);
    fields.Optional("partner", partner);
    fields.Optional("copyOf", copyOf);
    fields.Optional("order", order);
}

void Probe::Note(std::string_view hook) const {
    Global<Journal>().lines.push_back(fmt::format("{} {}", GetNode().Name(), hook));
}

void Probe::OnFrame() {
    // The line is written before the callback runs, so hooks that the callback sets off appear
    // after it.
    Note("frame");
    if (onFrame) onFrame();
}

} // namespace engine
