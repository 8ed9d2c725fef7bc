#include "engine/scene/Scene.h"

#include <future>
#include <set>

#include "engine/base/Log.h"
#include "engine/content/ContentLibrary.h"
#include "engine/scene/ComponentRunner.h"
#include "engine/scene/Installer.h"
#include "engine/scene/NodeBuilder.h"

namespace engine {

struct Scene::LoadRequest {
    std::string name;
    bool isDone = false;
    std::exception_ptr failure;
    /// Parses copies of the texts of the files that the scene needs; one round for each step of what names what.
    std::future<std::vector<ContentLibrary::ParsedFile>> reading;
    bool isRead = false;
    std::optional<std::vector<DataValue>> expanded;
    std::unique_ptr<Node> built;
};

Scene::Scene() : projectContainer(std::make_unique<Container>()), root(new Node("")) {
    root->live = true;
}

Scene::~Scene() = default;

Task<> Scene::Load(std::string sceneName) {
    const auto request = std::make_shared<LoadRequest>(LoadRequest{std::move(sceneName)});
    Global<Scene>().requests.push_back(request);
    co_await WaitUntil([&request] { return request->isDone; });
    if (request->failure) std::rethrow_exception(request->failure);
}

bool Scene::Exists(std::string_view sceneName) {
    return Global<ContentLibrary>().Contains(Folder, sceneName);
}

void Scene::LoadNow(const std::string& sceneName) {
    Global<Scene>().Replace(sceneName, NodeBuilder::BuildScene(sceneName));
}

Container& Scene::CurrentContainer() {
    const Scene& scene = Global<Scene>();
    return scene.sceneContainer ? *scene.sceneContainer : *scene.projectContainer;
}

void Scene::Inject(Container& container, Node& node) {
    // Held as references, since a service made at first use may change the tree. The list keeps its room for the
    // next copy; an injection within an injection makes its own.
    static thread_local std::vector<Ref<Component>> spare;
    std::vector<Ref<Component>> components = std::exchange(spare, {});
    node.ForEachComponent<Component>(Search::IncludeInactive,
                                     [&components](Component& component) { components.emplace_back(component); });
    for (const Ref<Component>& component : components) {
        try {
            component->inject(container, *component);
        } catch (const std::logic_error& error) {
            throw ContentError(component->Place(), fmt::format("{}: {}", component->LogName(), error.what()));
        }
    }
    components.clear();
    if (components.capacity() > spare.capacity()) spare = std::move(components);
}

void Scene::EndFrame() {
    DestroyPending();
    if (requests.empty()) return;

    // One load a frame, so that every scene has its first frame.
    const std::shared_ptr<LoadRequest> request = requests.front();
    try {
        if (!Prepare(*request)) return;
        requests.erase(requests.begin());
        Replace(request->name, std::move(request->built));
    } catch (...) {
        std::erase(requests, request);
        request->failure = std::current_exception();
        const bool isAwaited = request.use_count() > 1;
        if (!isAwaited) Log::CurrentException(request->name);
    }
    request->isDone = true;
}

void Scene::Shutdown() {
    // A scene built ahead goes while what its nodes were made with is still there.
    requests.clear();
    Unload(false);
    projectContainer = std::make_unique<Container>();
}

bool Scene::Prepare(LoadRequest& request) {
    ContentLibrary& library = Global<ContentLibrary>();
    if (!request.isRead) {
        std::vector<ContentLibrary::UnparsedFile> unparsed;
        if (!request.reading.valid()) {
            unparsed = library.UnparsedFileOf(Folder, request.name);
        } else {
            // Taken in the next frame, waiting for it if need be: a load takes as many frames on a slow machine as on
            // a fast one, so that a run stays the same for the same input.
            std::vector<ContentLibrary::ParsedFile> parsed = request.reading.get();
            std::set<std::string, std::less<>> named;
            for (const ContentLibrary::ParsedFile& file : parsed) {
                if (file.value) {
                    for (ContentLibrary::UnparsedFile& next : library.UnparsedFilesNamedIn(*file.value)) {
                        if (named.insert(next.name).second) unparsed.push_back(std::move(next));
                    }
                }
            }
            // Those that were read in this round name each other too.
            std::erase_if(unparsed, [&parsed](const ContentLibrary::UnparsedFile& next) {
                return std::ranges::any_of(parsed, [&next](const auto& file) { return file.name == next.name; });
            });
            library.Adopt(std::move(parsed));
        }
        if (!unparsed.empty()) {
            request.reading = std::async(std::launch::async, &ContentLibrary::Parse, std::move(unparsed));
            return false;
        }
        request.isRead = true;
    }
    // Each of these takes a frame of its own.
    if (!request.expanded) {
        request.expanded = NodeBuilder::ExpandScene(request.name);
        return false;
    }
    if (!request.built) {
        request.built = NodeBuilder::Build(*request.expanded);
        request.expanded->clear();
        const Node& built = *request.built;
        built.ForEachComponent<Component>(Search::IncludeInactive, [&built](Component& component) {
            // Work ahead is only a head start: what fails here fails again, and is reported, where it is done anyway.
            try {
                component.OnBuiltAhead(built);
            } catch (const std::exception& error) {
                Log::Info("{} did nothing ahead of the load: {}", component.LogName(), error.what());
            }
        });
        return false;
    }
    return true;
}

void Scene::Replace(const std::string& sceneName, std::unique_ptr<Node> holder) {
    Unload(true);
    name = sceneName;

    sceneContainer = std::make_unique<Container>(projectContainer.get());
    for (const Ref<Installer>& installer : holder->GetComponentsInChildren<Installer>(Search::IncludeInactive)) {
        installer->InstallBindings(*sceneContainer);
    }
    Inject(*sceneContainer, *holder);
    sceneContainer->Start();

    ComponentRunner& runner = Global<ComponentRunner>();
    runner.ChangeLive([&] {
        for (Node* node : std::exchange(holder->children, {})) {
            node->parent = nullptr;
            node->LinkTo(root.get());
            node->SpreadLive(runner);
        }
    });
    onLoaded.RaiseIsolated("loading a scene");
}

void Scene::Unload(bool keepSurvivors) {
    if (sceneContainer) onUnloading.RaiseIsolated("leaving a scene");
    // What the dying components leave behind goes too.
    do {
        DestroyPending();
        for (Node* node : root->children) {
            if (!keepSurvivors || !node->survives) node->Destroy();
        }
    } while (!doomed.empty());
    sceneContainer.reset();
}

void Scene::DestroyPending() {
    while (!doomed.empty()) DestroyNodes(std::exchange(doomed, {}));
}

void Scene::DestroyNodes(std::vector<Ref<Node>> nodes) {
    // The hooks may add components to a dying node, so look again until there are none left to tell.
    std::vector<Component*> dying;
    do {
        dying.clear();
        for (const Ref<Node>& node : nodes) {
            if (!node) continue;
            node->ForEachComponent<Component>(Search::IncludeInactive, [&dying](Component& component) {
                if (!std::exchange(component.doomed, true)) dying.push_back(&component);
            });
        }
        for (Component* component : dying) component->UpdateRunning();
        for (Component* component : dying) {
            if (component->awake) component->Call(&Component::OnDestroyed);
        }
    } while (!dying.empty());

    Global<ComponentRunner>().ForgetDoomed();
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) delete node->Get();
}

} // namespace engine
