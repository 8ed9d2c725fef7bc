#pragma once

#include "game/services/publisher/JVPrelude.h"

namespace Jolvane {

/// Base of a plain object of which the running application has one, made at first use.
template <class T>
class Singleton {
public:
    static T& Instance() { return Global<T>(); }
};

/// Base of a module of which the scene has one, found or made at first use and kept across scene loads.
template <class Module>
class JVSingleton : public Component {
public:
    /// Null once the module has been destroyed, so that a call made while the application ends does not revive it.
    static Module* Instance() {
        Ref<Module>& module = Global<Slot>().module;
        if (!module && !module.IsExpired()) module = FindOrCreate();
        return module.Get();
    }

private:
    struct Slot {
        Ref<Module> module;
    };

    static Module& FindOrCreate() {
        const std::vector<Ref<Module>> found = Scene::FindAll<Module>();
        for (const Ref<Module>& module : found) {
            if (module != found.front()) module->GetNode().Destroy();
        }
        Module& module = found.empty() ? Create() : *found.front();
        module.GetNode().SurviveSceneLoads();
        return module;
    }

    static Module& Create() {
        const std::string name = TypeName(typeid(Module));
        Log::Info("[JVSingleton] An instance of {} has been created.", name);
        return Node::Create(name).AddComponent<Module>();
    }
};

} // namespace Jolvane
