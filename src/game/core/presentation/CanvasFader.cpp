/*
 * Checks the settings, then starts one endless tween on the first frame.
 */
#include "game/core/presentation/CanvasFader.h"

namespace game {

void CanvasFader::Describe(Fields& fields) {
    fields.Required("content", content);
    fields.Required("startingValue", startingValue);
    fields.Required("endValue", endValue);
    fields.Required("fadeTime", fadeTime);
    fields.Check(fadeTime > 0, "fadeTime must be above 0");
}

void CanvasFader::OnFirstFrame() {
    // Yoyo plays every second loop backwards: by default, alpha rises from 0 to 1 in 1 s and falls
    // back in the next.
    tween::Fade(*content, endValue, fadeTime).From(startingValue).SetLoops(Tween::Forever, LoopType::Yoyo);
}

REGISTER_COMPONENT(CanvasFader);

} // namespace game
