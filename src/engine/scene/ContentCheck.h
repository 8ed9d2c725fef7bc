#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

/// Loads all content with the game's own loader and collects what is wrong with it. Nothing is woken.
class ContentCheck {
public:
    /// Looks at a built scene, given as its name and the holder of its nodes, and reports what breaks a rule.
    using SceneRules = Callback<void(std::string_view name, const Node& scene, ContentCheck& check)>;

    /// The faults, each with its file and line. Needs a running application.
    static std::vector<std::string> Run(const SceneRules& rules = {});

    void Report(const ContentError& fault);

private:
    void CheckAssets();
    void CheckScenes(const SceneRules& rules);
    void CheckTemplates();
    void ForEachName(std::string_view folder, const Callback<void(std::string_view)>& check);
    void Attempt(const Callback<>& check);

    std::vector<std::string> faults;
};

} // namespace engine
