/*
 * Splits a tile's items into fractured and plain ones, and shows or hides both groups together. An
 * animated opening launches the fractured items first, waits for part of their time, then pops up
 * the plain items nearest first. Both ways of opening end by raising OnOpenComplete.
 */
#include "game/world/tiles/animation/TileAnimator.h"

#include "game/world/tiles/animation/FracturedTileItemBehaviour.h"
#include "game/world/tiles/animation/TileItemBehaviour.h"

namespace game {

namespace {
/// The plain items begin when this share of the fragments is on its way.
constexpr float FragmentsHeadStart = 0.5f;
} // namespace

void TileAnimator::Initialize(const std::vector<Ref<TileItemBehaviour>>& tileItems) {
    for (const Ref<TileItemBehaviour>& item : tileItems) {
        if (auto* fractured = item->GetComponent<FracturedTileItemBehaviour>()) {
            _fracturedItemBehaviours.emplace_back(fractured);
            fractured->Initialize();
        } else {
            _tileItemBehaviours.push_back(item);
        }
    }
}

void TileAnimator::OpenInstantly() {
    SetPlainItemsActive(true);
    for (const auto& item : _fracturedItemBehaviours) item->ShowInstantly();
    OnOpenComplete.Raise();
}

void TileAnimator::CloseInstantly() {
    SetPlainItemsActive(false);
    for (const auto& item : _fracturedItemBehaviours) item->HideInstantly();
}

void TileAnimator::ReadyToOpen() {
    // Everything is hidden first, so that afterwards only the fragments chosen to float are
    // visible.
    CloseInstantly();
    for (const auto& item : _fracturedItemBehaviours) {
        if (item->IsPreOpen()) item->ShowPreOpen();
    }
}

Task<> TileAnimator::Assemble() {
    float fragmentsTime = 0;
    TilePiece::SortNearestFirst(_fracturedItemBehaviours);
    for (const auto& item : _fracturedItemBehaviours) {
        fragmentsTime += item->GetShowAnimationTime();
        StartTask(item->ShowAnimated());
    }
    // The wait is half of the summed fragment time. Two items of 10 fragments give 0.1 + 0.1 = 0.2
    // seconds, so the plain items begin after 0.1.
    co_await Delay(fragmentsTime * FragmentsHeadStart);

    TilePiece::SortNearestFirst(_tileItemBehaviours);
    std::vector<Task<>> popUps;
    popUps.reserve(_tileItemBehaviours.size());
    for (const auto& item : _tileItemBehaviours) {
        // The number of tasks already queued serves as the item's index, so the first waits 0
        // seconds and the third 0.02.
        popUps.push_back(item->ShowAnimated(static_cast<float>(popUps.size()) * TilePiece::DelayStep));
    }
    co_await WhenAll(std::move(popUps));
    // Completion follows the last plain item's pop-up; the fractured items' tasks were started
    // without being awaited.
    OnOpenComplete.Raise();
}

void TileAnimator::SetPlainItemsActive(bool value) const {
    for (const Ref<TileItemBehaviour>& item : _tileItemBehaviours) {
        // An item that is gone keeps an empty entry until the next sort drops it, hence the test.
        if (item) item->GetNode().SetActive(value);
    }
}

} // namespace game
