#pragma once

#include "engine/particles/ParticleEffect.h"
#include "game/Prelude.h"
#include "game/core/animation/TransformScaleState.h"
#include "game/world/sources/SourceLook.h"

namespace game {

/// Loses a book with every hit, and grows them back one by one.
class BookshelfHitAnimation final : public SourceLook {
public:
    void Describe(Fields& fields) override;

    int BookCount() const { return static_cast<int>(_books.size()); }

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnHpChanged(int newHp) override;
    void RemoveBook(int index);
    void RegrowBooks();

    Ref<ParticleEffect> _removeItemParticles;
    bool _shuffleItems = false;
    std::vector<Ref<Node>> _books;
    float _dealyPerBook = 0.15f;
    TransformScaleState _scaleBookStateExample;

    /// One for each book.
    std::vector<TransformScaleState> _spawnStates;
    std::vector<TransformScaleState*> _activeStates;
};

} // namespace game
