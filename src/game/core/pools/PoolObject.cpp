/*
 * Sends a pooled copy back: it is switched off, moved under its pool's holder and queued again, at
 * once or after a delay.
 */
#include "game/core/pools/PoolObject.h"

#include "game/core/routines/RoutineTemplate.h"

namespace game {

void PoolObject::Destroy() {
    GetNode().SetActive(false);
    GetNode().SetParent(poolParent.Get());
    PoolManager::Instance()->EnqueueObject(objectInstance);
}

void PoolObject::Destroy(float delay) {
    // Sets the flag and tests its old value in one step.
    if (std::exchange(destroyActivated, true)) return;
    RoutineTemplate::WaitAndDoRoutine(*this, delay, [this] { Destroy(); });
}

void PoolObject::OnObjectReuse() {
    destroyActivated = false;
}

REGISTER_COMPONENT(PoolObject);

} // namespace game
