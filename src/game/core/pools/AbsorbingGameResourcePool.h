#pragma once

#include "game/Prelude.h"
#include "game/world/resources/AbsorbingGameResource.h"

namespace game {

/// Lends out the flying items of one kind, and takes each back when it despawns. Items are made as they are needed.
class AbsorbingGameResourcePool final : public Object {
public:
    /// Keeps at most `maxSize` idle items; `defaultCapacity` is only how much room is set aside for them.
    AbsorbingGameResourcePool(Template itemTemplate, int defaultCapacity, int maxSize);

    /// An active item: the one returned last, or a new one at the origin.
    AbsorbingGameResource& Get();
    void ReturnToPool(AbsorbingGameResource& item);
    /// Destroys the idle items.
    void Clear();

private:
    AbsorbingGameResource& Create();

    Template _absorbingGameResourceTemplate;
    int _maxSize;
    std::vector<Ref<AbsorbingGameResource>> _idleItems;
};

} // namespace game
