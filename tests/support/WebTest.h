#pragma once

#include "engine/platform/Web.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace engine {

/// An application beside a web server. The server lives in real time, so these runs let real time pass.
class WebTest : public EngineTest {
protected:
    /// Far below any time-out that a blocked frame would sit through, and far above a frame on a busy machine.
    static constexpr double StalledFrame = 1;

    /// Runs frames, a real millisecond apart, until the condition holds; false after 20 real seconds without.
    [[nodiscard]] bool PumpUntil(const Callback<bool()>& condition);
    /// Runs frames for this much virtual time, which stands still while a request is in flight.
    void RunWithQuickAnswers(double seconds);

    /// The real seconds that the slowest frame of `PumpUntil` took.
    double longestFrame = 0;
    LoopbackServer server;
};

} // namespace engine
