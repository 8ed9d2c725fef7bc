#include "engine/scene/Scene.h"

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
    Global<Scene>().Replace(sceneName);
}

Container& Scene::CurrentContainer() {
    const Scene& scene = Global<Scene>();
    return scene.sceneContainer ? *scene.sceneContainer : *scene.projectContainer;
}

void Scene::Inject(Container& container, Node& node) {
    for (const Ref<Component>& component : node.GetComponentsInChildren<Component>(Search::IncludeInactive)) {
        try {
            component->inject(container, *component);
        } catch (const std::logic_error& error) {
            throw ContentError(component->Place(), fmt::format("{}: {}", component->LogName(), error.what()));
        }
    }
}

void Scene::EndFrame() {
    DestroyPending();
    if (requests.empty()) return;

    // One load a frame, so that every scene has its first frame.
    const std::shared_ptr<LoadRequest> request = requests.front();
    requests.erase(requests.begin());
    try {
        Replace(request->name);
    } catch (...) {
        request->failure = std::current_exception();
        const bool isAwaited = request.use_count() > 1;
        if (!isAwaited) Log::CurrentException(request->name);
    }
    request->isDone = true;
}

void Scene::Shutdown() {
    Unload(false);
    projectContainer = std::make_unique<Container>();
}

void Scene::Replace(const std::string& sceneName) {
    const std::unique_ptr<Node> holder = NodeBuilder::BuildScene(sceneName);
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
