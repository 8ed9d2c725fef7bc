#pragma once

#include "engine/render/Material.h"
#include "game/core/developer/DeveloperPanel.h"

namespace engine {
class Light;
}

namespace game {

/// A switch of the performance tester: green while its feature is on, red while it is off.
class PerfomanceTesterButton final : public Component {
public:
    void Describe(Fields& fields) override;

    /// `predicate` tells whether the feature is on, `execute` switches it.
    void Init(std::string_view label, Callback<bool()> predicate, Callback<void(bool)> execute);
    /// What a press does.
    void Switch();

private:
    void Recolor();

    Ref<Text> text;
    Ref<Button> button;
    Callback<bool()> predicate;
    Callback<void(bool)> execute;
};

/// Tries what the world costs to draw: the sun's shadows, the sky and the render resolution.
class PerfomanceTester final : public BaseDeveloperTool {
public:
    void Describe(Fields& fields) override;

    /// The slider's value, from 1 to 10, in whole tenths of the start-up screen size.
    void OnResolutionValueChanged(float value);

private:
    void InitInternal() override;
    void AddButton(std::string_view label, Callback<bool()> predicate, Callback<void(bool)> execute);

    Ref<Node> buttonsHolder;
    Ref<Text> resolutionText;
    Ref<Slider> resolutionSlider;
    /// The level's sun unless content names a light.
    Ref<Light> directionalLight;
    Template perfomanceTesterButtonTemplate;
    IVec2 initialScreenResolution{};
    Asset<Material> skyboxMaterial;
};

} // namespace game
