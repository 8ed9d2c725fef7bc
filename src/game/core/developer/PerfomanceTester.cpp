/*
 * Lets a tester switch rendering features off and on and lower the render resolution while the
 * game runs. InitInternal gathers the light, the sky material and the start-up screen size, then
 * adds a switch for each feature the level has. A switch holds two callbacks, one reading the live
 * state and one changing it, so its colour comes from the scene and not from a stored flag. The
 * resolution slider works apart from the switches.
 */
#include "game/core/developer/PerfomanceTester.h"

#include <cmath>

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/canvas/widgets/Slider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"

namespace game {

// ---- Switch

void PerfomanceTesterButton::Describe(Fields& fields) {
    fields.Required("text", text);
    fields.Required("button", button);
}

void PerfomanceTesterButton::Init(std::string_view label, Callback<bool()> newPredicate,
                                  Callback<void(bool)> newExecute) {
    text->SetText(label);
    predicate = std::move(newPredicate);
    execute = std::move(newExecute);
    button->OnClicked.Subscribe(*this, &PerfomanceTesterButton::Switch);
    // Needs the predicate stored above, which decides the first colour.
    Recolor();
}

void PerfomanceTesterButton::Switch() {
    if (!predicate || !execute) return;
    // The new state is the opposite of what the predicate reports now, so a change made elsewhere
    // is taken into account. Recolor then asks again and shows what took effect.
    execute(!predicate());
    Recolor();
}

void PerfomanceTesterButton::Recolor() {
    const bool on = predicate && predicate();
    button->GetNode().RequireComponent<Image>().SetColor(on ? Color{0, 1, 0, 1} : Color{1, 0, 0, 1});
}

// ---- Tester

void PerfomanceTester::Describe(Fields& fields) {
    BaseDeveloperTool::Describe(fields);
    fields.Required("buttonsHolder", buttonsHolder);
    fields.Required("resolutionText", resolutionText);
    fields.Required("resolutionSlider", resolutionSlider);
    fields.Optional("directionalLight", directionalLight);
    fields.Required("perfomanceTesterButtonTemplate", perfomanceTesterButtonTemplate);
}

void PerfomanceTester::InitInternal() {
    resolutionSlider->OnValueChanged.Subscribe(*this, &PerfomanceTester::OnResolutionValueChanged);
    // Remembered before a switch can clear it, because switching the sky back on restores this
    // material. Without a sky it stays empty and no Skybox button is added.
    if (const Atmosphere* atmosphere = Atmosphere::Find()) skyboxMaterial = atmosphere->sky;
    initialScreenResolution = Screen::Size();

    // The tools live in the HUD, which cannot name a level's light: the sun is the light that casts the shadows.
    if (!directionalLight)
        if (Light* sun = Light::Sun()) directionalLight = *sun;

    if (directionalLight)
        AddButton(
            "Shadows", [this] { return directionalLight && directionalLight->shadows; },
            [this](bool on) {
                if (directionalLight) directionalLight->shadows = on;
            });
    if (skyboxMaterial)
        AddButton(
            "Skybox",
            [] {
                const Atmosphere* atmosphere = Atmosphere::Find();
                return atmosphere && atmosphere->sky;
            },
            [this](bool on) {
                // The atmosphere is looked up at each press, so no pointer to it is kept between
                // presses.
                if (Atmosphere* atmosphere = Atmosphere::Find()) atmosphere->sky = on ? skyboxMaterial : nullptr;
            });
}

void PerfomanceTester::AddButton(std::string_view label, Callback<bool()> predicate, Callback<void(bool)> execute) {
    PerfomanceTesterButton& copy = perfomanceTesterButtonTemplate.Instantiate<PerfomanceTesterButton>(&*buttonsHolder);
    copy.GetNode().SetName(std::string(label));
    copy.Init(label, std::move(predicate), std::move(execute));
}

void PerfomanceTester::OnResolutionValueChanged(float value) {
    // Whole tenths only: 7.9 draws at 0.7.
    const float factor = std::trunc(value) / 10;
    const IVec2 base = initialScreenResolution.x > 0 ? initialScreenResolution : Screen::Size();
    // Cut to whole pixels before it becomes a scale: a width of 1125 at 0.7 gives 787, so the
    // scale is 787/1125, about 0.6996.
    const int width = static_cast<int>(static_cast<float>(base.x) * factor);
    Renderer::SetRenderScale(static_cast<float>(width) / static_cast<float>(base.x));
    resolutionText->SetText(fmt::format("Resolution: {}", factor));
}

REGISTER_COMPONENT(PerfomanceTesterButton);
REGISTER_COMPONENT(PerfomanceTester);

} // namespace game
