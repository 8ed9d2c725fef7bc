/*
 * Turns a name or a node written in place into a shared, expanded definition, and builds copies
 * from it. A copy is built under a holder outside the scene, injected from the current container,
 * linked to its parent, posed, and made live last. Its components therefore have their services
 * and their final place before they can wake.
 */
#include "engine/scene/Template.h"

#include "engine/content/ContentLibrary.h"
#include "engine/scene/NodeBuilder.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {
struct LoadedTemplates {
    std::vector<Template> all;
};
} // namespace

Template Template::Load(const DataValue& reference) {
    ContentLibrary& library = Global<ContentLibrary>();
    Template loaded;
    loaded.definition = std::static_pointer_cast<const DataValue>(library.Cached(typeid(Template), reference, [&] {
        // A bare name becomes a map with the one key "template", so both forms go through the same
        // expansion.
        auto expanded = std::make_shared<DataValue>(
            library.ExpandNode(reference.IsText() ? DataValue::Map().Set("template", reference) : reference));
        Global<LoadedTemplates>().all.emplace_back().definition = expanded;
        return expanded;
    }));
    return loaded;
}

const std::vector<Template>& Template::Loaded() {
    return Global<LoadedTemplates>().all;
}

const DataValue& Template::Definition() const {
    if (!definition) detail::ThrowEmptyRef();
    return *definition;
}

Node& Template::Instantiate(Node* parent) const {
    return MakeCopy(parent, {});
}

Node& Template::Instantiate(Vec3 position, Quat rotation, Node* parent) const {
    return MakeCopy(parent, [&](Node& copy) {
        copy.SetPosition(position);
        copy.SetRotation(rotation);
    });
}

Node& Template::MakeCopy(Node* parent, const Callback<void(Node&)>& place) const {
    if (!parent) parent = &Scene::Root();
    // The holder is kept for the next copy, once this one has left it; a copy made within a copy makes its own.
    static thread_local std::unique_ptr<Node> spareHolder;
    std::unique_ptr<Node> holder = spareHolder ? std::move(spareHolder) : std::unique_ptr<Node>(new Node(""));
    // Set for each copy, since a reused holder still has the layer of the last parent.
    holder->layer = parent->GetLayer();
    NodeBuilder::BuildUnder(*holder, {&Definition(), 1});
    Node& copy = *holder->Children().front();
    Scene::Inject(Scene::CurrentContainer(), copy);
    copy.LinkTo(parent);
    if (holder->Children().empty()) spareHolder = std::move(holder);
    // The pose is in world space, so it can be set only once the copy hangs under its parent.
    if (place) place(copy);
    copy.UpdateLive();
    return copy;
}

void Codec<Template>::Read(const DataValue& value, Template& out, const ReadContext&) {
    out = value.IsNull() ? Template() : Template::Load(value);
}

} // namespace engine
