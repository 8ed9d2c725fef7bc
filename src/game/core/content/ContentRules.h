#pragma once

#include "game/Prelude.h"

namespace game {

/// The rules that the game's content must keep and that can be decided from the data alone, beside the engine's own
/// checks. Each fault names the file and line of the component that breaks the rule.
namespace ContentRules {

using Report = Callback<void(const ContentError&)>;

/// Looks at one built scene (nothing woken): a level, the start-up scene, or any other.
void CheckScene(std::string_view name, const Node& scene, const Report& report);

/// Looks at what lies outside the scenes: the catalogue of resources.
void CheckShared(const Report& report);

} // namespace ContentRules

} // namespace game
