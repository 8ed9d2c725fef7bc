/*
 * Shows a tile item as a few loose fragments in the preview, then as all its fragments flying in
 * when the tile opens. Initialize collects the fragments and marks some for the preview. The mark
 * sits on the fragment itself, so the later sorting does not disturb it.
 */
#include "game/world/tiles/animation/FracturedTileItemBehaviour.h"

namespace game {

namespace {
constexpr int FewestPreviewFragments = 3;
constexpr int MostPreviewFragments = 5;
} // namespace

void FracturedTileItemBehaviour::Describe(Fields& fields) {
    fields.Optional("isPreOpen", isPreOpen);
    fields.Required("fractureContainerRender", fractureContainerRender);
}

void FracturedTileItemBehaviour::Initialize() {
    RememberPosition();
    for (const Node* child : fractureContainerRender->GetNode().Children()) {
        if (auto* fragment = child->GetComponent<FragmentBehaviour>()) _fragmentBehaviours.emplace_back(fragment);
    }
    for (const Ref<FragmentBehaviour>& fragment : _fragmentBehaviours) fragment->Initialize();

    // Shuffled first, so that marking from the front picks random fragments. An item with only 2
    // fragments gets both marked.
    Random::Shuffle(_fragmentBehaviours);
    const int previewCount = Random::Int(FewestPreviewFragments, MostPreviewFragments);
    for (int i = 0; i < previewCount && i < std::ssize(_fragmentBehaviours); ++i) _fragmentBehaviours[i]->SetPreOpen();
}

void FracturedTileItemBehaviour::ShowPreOpen() {
    // Comes first because Present hides every fragment, including those shown next.
    Present(true, false);
    for (const Ref<FragmentBehaviour>& fragment : _fragmentBehaviours) {
        if (fragment->IsPreOpen()) fragment->ShowPreOpen();
    }
}

Task<> FracturedTileItemBehaviour::ShowAnimated() {
    SetActive(true);
    SortNearestFirst(_fragmentBehaviours);
    std::vector<Task<>> flights;
    flights.reserve(_fragmentBehaviours.size());
    for (const Ref<FragmentBehaviour>& fragment : _fragmentBehaviours) {
        // The count so far sets the delay: the nearest fragment waits 0, the third 2 * DelayStep.
        flights.push_back(fragment->ShowAnimated(static_cast<float>(flights.size()) * DelayStep));
    }
    co_await WhenAll(std::move(flights));
    // Reached only after the last flight has ended.
    ShowInstantly();
}

void FracturedTileItemBehaviour::Present(bool isActive, bool isWhole) {
    for (const Ref<FragmentBehaviour>& fragment : _fragmentBehaviours) fragment->HideInstantly();
    fractureContainerRender->SetEnabled(isWhole);
    SetActive(isActive);
}

void FracturedTileItemBehaviour::SetActive(bool value) {
    GetNode().SetActive(value);
    fractureContainerRender->GetNode().SetActive(value);
}

REGISTER_COMPONENT(FracturedTileItemBehaviour);

} // namespace game
