#pragma once

#include "game/Prelude.h"

namespace game {

class IGameFactory;

/// A part of a tile's scenery. The parts nearest to the player arrive first.
class TilePiece : public Component {
public:
    /// Seconds between one piece's arrival and the next.
    static constexpr float DelayStep = 0.01f;

    void Construct(IGameFactory& gameFactory) { _gameFactory = &gameFactory; }

    /// Pieces that are gone are dropped.
    template <class Piece>
    static void SortNearestFirst(std::vector<Ref<Piece>>& pieces) {
        std::erase(pieces, Ref<Piece>());
        std::ranges::sort(pieces, {}, [](const Ref<Piece>& piece) { return piece->DistanceToPlayer(); });
    }

    float DistanceToPlayer() const;

protected:
    void RememberPosition() { _defaultPosition = GetNode().Position(); }

private:
    Vec3 _defaultPosition;
    IGameFactory* _gameFactory = nullptr;
};

} // namespace game
