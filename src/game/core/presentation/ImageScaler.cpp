/*
 * Starts two endless yoyo tweens on the first frame, one on local height and one on vertical
 * scale; the shared scaleTime keeps them in step, so the stretch peaks at posYValue.
 */
#include "game/core/presentation/ImageScaler.h"

namespace game {

void ImageScaler::Describe(Fields& fields) {
    fields.Optional("posYValue", posYValue);
    fields.Optional("scaleYValue", scaleYValue);
    fields.Required("scaleTime", scaleTime);
    fields.Check(scaleTime > 0, "scaleTime must be above 0");
}

void ImageScaler::OnFirstFrame() {
    tween::LocalMoveY(GetNode(), posYValue, scaleTime).SetLoops(Tween::Forever, LoopType::Yoyo);
    tween::ScaleY(GetNode(), scaleYValue, scaleTime).SetLoops(Tween::Forever, LoopType::Yoyo);
}

REGISTER_COMPONENT(ImageScaler);

} // namespace game
