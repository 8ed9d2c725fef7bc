#pragma once

#include "game/Prelude.h"
#include "game/core/pools/PoolManager.h"

namespace game {

/// The base of a component on the root of a pooled template. Whoever holds the copy returns it, once.
class PoolObject : public Component {
public:
    /// Returns the copy to its pool.
    void Destroy();
    /// Returns it after this much game time. Further calls are ignored until it is handed out again.
    void Destroy(float delay);

    /// Runs when the copy is handed out, just before it is activated. An override calls this one.
    virtual void OnObjectReuse();

private:
    friend class PoolManager::ObjectInstance;

    bool destroyActivated = false;
    Ref<Node> poolParent;
    PoolManager::ObjectInstance objectInstance;
};

} // namespace game
