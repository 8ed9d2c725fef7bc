/*
 * Hides one book for each hit and grows the hidden ones back in turn at full health. Each book has
 * a prepared state in _spawnStates, and _activeStates points at those now growing, which OnFrame
 * advances until none is left.
 */
#include "game/world/sources/BookshelfHitAnimation.h"

namespace game {

void BookshelfHitAnimation::Describe(Fields& fields) {
    SourceLook::Describe(fields);
    fields.Optional("_removeItemParticles", _removeItemParticles);
    fields.Optional("_shuffleItems", _shuffleItems);
    fields.Required("_books", _books);
    fields.Optional("_dealyPerBook", _dealyPerBook);
    fields.Optional("_scaleBookStateExample", _scaleBookStateExample);
}

void BookshelfHitAnimation::OnFirstFrame() {
    SourceLook::OnFirstFrame();
    // Must come before the states are built, since book and state share an index.
    if (_shuffleItems) Random::Shuffle(_books);
    for (float order = 0; const Ref<Node>& book : _books) {
        // _activeStates keeps pointers into this vector, so it must not grow after this loop.
        TransformScaleState& state = _spawnStates.emplace_back(_scaleBookStateExample.CreateCopy(*book));
        state.TargetScale = book->LocalScale();
        // The books wait 0, 0.15, 0.3 seconds and so on by default.
        state.Delay = _dealyPerBook * order++;
    }
    _activeStates.reserve(_spawnStates.size());
}

void BookshelfHitAnimation::OnFrame() {
    for (TransformScaleState* state : _activeStates) state->Update(Time::Delta());
    std::erase_if(_activeStates, [](const TransformScaleState* state) { return state->PassedT() >= 1; });
    SetEnabled(!_activeStates.empty());
}

void BookshelfHitAnimation::OnHpChanged(int newHp) {
    if (newHp == StartHp()) {
        RegrowBooks();
    } else if (newHp < BookCount()) {
        RemoveBook(newHp);
    }
}

void BookshelfHitAnimation::RemoveBook(int index) {
    // Otherwise OnFrame would go on growing a book that has just been taken.
    std::erase(_activeStates, &_spawnStates[index]);
    _books[index]->SetActive(false);
    if (!_removeItemParticles) return;
    _removeItemParticles->GetNode().SetPosition(_books[index]->Position());
    _removeItemParticles->Play();
}

void BookshelfHitAnimation::RegrowBooks() {
    _activeStates.clear();
    for (TransformScaleState& state : _spawnStates) {
        // Books still on the shelf are left as they are.
        if (state.TransformTarget->IsActive()) continue;
        state.StateEntered();
        _activeStates.push_back(&state);
    }
    SetEnabled(true);
}

REGISTER_COMPONENT(BookshelfHitAnimation);

} // namespace game
