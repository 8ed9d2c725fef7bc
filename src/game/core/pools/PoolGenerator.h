#pragma once

#include "game/Prelude.h"
#include "game/core/pools/PoolObject.h"

namespace game {

/// Has the scene's `PoolManager` build the pools that content lists.
class PoolGenerator final : public Component {
public:
    /// How many copies of a template to make.
    struct PoolData {
        Template source;
        int count = 0;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;

    /// The pooled objects below this node, as they stood when the pools had been built.
    const std::vector<Ref<PoolObject>>& PoolObjects() const { return poolObjects; }

private:
    void OnFirstFrame() override;

    std::vector<PoolData> pools;
    std::vector<Ref<PoolObject>> poolObjects;
};

} // namespace game
