#include "engine/scene/ContentCheck.h"

#include "engine/content/Asset.h"
#include "engine/scene/NodeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

namespace engine {

std::vector<std::string> ContentCheck::Run(const SceneRules& rules) {
    ContentCheck check;
    check.CheckAssets();
    check.CheckScenes(rules);
    check.CheckTemplates();
    return check.faults;
}

void ContentCheck::Report(const ContentError& fault) {
    if (std::ranges::find(faults, fault.what()) == faults.end()) faults.emplace_back(fault.what());
}

void ContentCheck::CheckAssets() {
    for (const AssetType& type : AssetType::All()) {
        ForEachName(type.folder, [&type](std::string_view name) {
            try {
                type.load(name);
            } catch (const MissingParameterError&) { // NOLINT(bugprone-empty-catch): checked where it is used.
            }
        });
    }
}

void ContentCheck::CheckScenes(const SceneRules& rules) {
    ForEachName(Scene::Folder, [&](std::string_view name) {
        bool isWhole = true;
        const auto scene = NodeBuilder::BuildScene(std::string(name), [&](const ContentError& fault) {
            isWhole = false;
            Report(fault);
        });
        if (rules && isWhole) rules(name, *scene, *this);
    });
}

void ContentCheck::CheckTemplates() {
    // On its own, a template may lack what the scenes that use it supply.
    ForEachName(Template::Folder, [this](std::string_view name) {
        try {
            const DataValue node = Global<ContentLibrary>().ExpandNode(DataValue::Map().Set("template", name));
            NodeBuilder::Build({&node, 1}, {}, [this](const ContentError& fault) {
                if (!dynamic_cast<const IncompleteError*>(&fault)) Report(fault);
            });
        } catch (const MissingParameterError&) { // NOLINT(bugprone-empty-catch): checked where it is used.
        }
    });

    // One that the game copies while it runs must be whole. Building it may load more of them.
    for (std::size_t i = 0; i < Template::Loaded().size(); ++i) { // NOLINT(modernize-loop-convert)
        Attempt([&] { NodeBuilder::Build({&Template::Loaded()[i].Definition(), 1}); });
    }
}

void ContentCheck::ForEachName(std::string_view folder, const Callback<void(std::string_view)>& check) {
    Attempt([&] {
        for (const std::string_view name : Global<ContentLibrary>().Names(folder)) Attempt([&] { check(name); });
    });
}

void ContentCheck::Attempt(const Callback<>& check) {
    try {
        check();
    } catch (const ContentError& fault) {
        Report(fault);
    }
}

} // namespace engine
