/*
 * Keeps a queue of free copies for each template identity. `CreatePool` fills it, `Reuse` takes
 * from the front, and `PoolObject::Destroy` puts a copy back at the end. A copy on loan is in no
 * queue, so it must come back exactly once.
 */
#include "game/core/pools/PoolManager.h"

#include "game/core/pools/PoolObject.h"

namespace game {

PoolManager::ObjectInstance::ObjectInstance(Node& copy, const void* poolKey)
    : pooledObject(copy), poolObjectComponent(copy.GetComponent<PoolObject>()), poolKey(poolKey) {
    copy.SetActive(false);
    // The component keeps its own copy of this instance, key included, so it can later queue
    // itself without knowing its pool.
    if (poolObjectComponent) poolObjectComponent->objectInstance = *this;
}

void PoolManager::ObjectInstance::Reuse(Vec3 position, Quat rotation) const {
    pooledObject->SetPosition(position);
    pooledObject->SetRotation(rotation);
    if (poolObjectComponent) poolObjectComponent->OnObjectReuse();
    pooledObject->SetActive(true);
}

void PoolManager::ObjectInstance::SetParent(Node& parent) const {
    pooledObject->SetParent(&parent, Keep::LocalPose);
    if (poolObjectComponent) poolObjectComponent->poolParent = parent;
}

void PoolManager::CreatePool(const Template& source, int poolSize) {
    const auto [pool, isNew] = poolDictionary.try_emplace(source.Identity());
    if (!isNew) return;

    Node& holder = Node::Create(source.Name() + " pool", &GetNode());
    for (int i = 0; i < poolSize; ++i) {
        const ObjectInstance instance(source.Instantiate(), source.Identity());
        pool->second.push_back(instance);
        // This reaches the queued instance too, as both refer to the same node and component.
        instance.SetParent(holder);
    }
}

void PoolManager::EnqueueObject(const ObjectInstance& instance) {
    // Throws for a key that has no pool.
    poolDictionary.at(instance.GetPoolKey()).push_back(instance);
}

PoolObject* PoolManager::Reuse(const Template& source, Vec3 position, Quat rotation) {
    const auto pool = poolDictionary.find(source.Identity());
    if (pool == poolDictionary.end() || pool->second.empty()) return nullptr;

    const ObjectInstance instance = pool->second.front();
    // Taking from the front rotates the copies: with A, B and C free, A goes out and comes back
    // behind C.
    pool->second.erase(pool->second.begin());
    instance.Reuse(position, rotation);
    return instance.GetPoolObject();
}

REGISTER_COMPONENT(PoolManager);

} // namespace game
