/*
 * Reads the material's horizontal texture offset each late frame and picks the model whose place
 * in the list matches it.
 */
#include "game/progression/faculties/FacultyCrest.h"

#include "game/progression/faculties/FacultyMaterialSettings.h"

namespace game {

void FacultyCrest::Describe(Fields& fields) {
    fields.Required("renderer", renderer);
    fields.Required("models", models);
    fields.Check(!models.empty(), "a crest needs a model for each swatch");
}

void FacultyCrest::OnLateFrame() {
    if (!renderer->SharedMaterial()) return;
    const float offset = glm::fract(renderer->SharedMaterial()->GetTextureOffset(FacultyMaterialSettings::BaseMapId).x);
    // With four models an offset of 0.5 gives 2, and -0.25 becomes 0.75 and gives 3. An offset of
    // 0.9 rounds up to 4, which the remainder below brings round to 0.
    const auto swatch = static_cast<std::size_t>(std::lround(offset * static_cast<float>(models.size())));
    const Asset<Model>& model = models[swatch % models.size()];
    if (renderer->GetModel() != model) renderer->SetModel(model);
}

REGISTER_COMPONENT(FacultyCrest);

} // namespace game
