#pragma once

#include "engine/base/Event.h"
#include "engine/base/Global.h"
#include "engine/scene/Node.h"

namespace engine {

/// The one loaded scene: it owns the tree of nodes and the containers that serve them.
class Scene {
public:
    static constexpr std::string_view Folder = "scenes";

    Scene();
    ~Scene();

    static const std::string& Name() { return Global<Scene>().name; }
    /// The nameless node above the top of the scene.
    static Node& Root() { return *Global<Scene>().root; }

    /// Replaces the scene, but for nodes marked to survive, and ends in the frame after the new components' first
    /// frames. The files that it needs are parsed on a worker thread meanwhile and its nodes are built in the frame
    /// before, so that no frame of the change holds all of the work. A faulty scene throws its `ContentError` and
    /// leaves the old one standing.
    static Task<> Load(std::string sceneName);
    /// Whether content holds a scene of this name.
    static bool Exists(std::string_view sceneName);
    /// Replaces the scene at once. Only between frames.
    static void LoadNow(const std::string& sceneName);

    /// Raised while the old scene is still whole, just before it is destroyed.
    static Event<>& OnUnloading() { return Global<Scene>().onUnloading; }
    /// Raised when a new scene's components have been woken and enabled.
    static Event<>& OnLoaded() { return Global<Scene>().onLoaded; }

    /// The services that live for the whole run.
    static Container& ProjectContainer() { return *Global<Scene>().projectContainer; }
    /// The loaded scene's services, which include the project's.
    static Container& CurrentContainer();
    /// Injects every component on and below `node`, live or not.
    static void Inject(Container& container, Node& node);

    static Node* Find(std::string_view path) { return Root().Find(path); }
    template <class T>
    static T* FindFirst(Search search = Search::LiveOnly) {
        return Root().GetComponentInChildren<T>(search);
    }
    template <class T>
    static std::vector<Ref<T>> FindAll(Search search = Search::LiveOnly) {
        return Root().GetComponentsInChildren<T>(search);
    }

    /// For the application: destroys the nodes that asked for it, then carries out a requested load.
    void EndFrame();
    /// For the application: destroys every node, then the containers.
    void Shutdown();

private:
    friend class Node;
    struct LoadRequest;

    /// Whether the load at the front of the queue is ready for `Replace`; it takes the frame's share of the work.
    bool Prepare(LoadRequest& request);
    void Replace(const std::string& sceneName, std::unique_ptr<Node> holder);
    void DestroyNodes(std::vector<Ref<Node>> nodes);
    void DestroyPending();
    void Unload(bool keepSurvivors);

    std::string name;
    std::unique_ptr<Container> projectContainer;
    std::unique_ptr<Container> sceneContainer;
    std::unique_ptr<Node> root;
    std::vector<Ref<Node>> doomed;
    std::vector<std::shared_ptr<LoadRequest>> requests;
    Event<> onUnloading;
    Event<> onLoaded;
};

} // namespace engine
