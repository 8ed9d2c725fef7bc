/*
 * Runs frames against a server that answers in real time, either until a condition holds or for a
 * stretch of virtual time that waits for every answer.
 */
#include "support/WebTest.h"

namespace engine {

using namespace std::chrono_literals;

bool WebTest::PumpUntil(const Callback<bool()>& condition) {
    const SystemClock real;
    const double deadline = real.Seconds() + 20;
    while (!condition()) {
        const double start = real.Seconds();
        if (start > deadline) return false;
        Step();
        // Taken before the sleep, so the pause is not counted as part of the frame.
        longestFrame = std::max(longestFrame, real.Seconds() - start);
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

void WebTest::RunWithQuickAnswers(double seconds) {
    for (const double end = clock->Seconds() + seconds; clock->Seconds() < end;) {
        Step();
        while (Web::RequestsInFlight() > 0) {
            std::this_thread::sleep_for(1ms);
            Step(1, 0);
        }
    }
}

} // namespace engine
