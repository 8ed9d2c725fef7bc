#pragma once

#include "game/Prelude.h"
#include "game/core/foundation/SceneSingleton.h"

namespace game {

class PoolObject;

/// Holds a fixed number of copies of each template that has a pool, and hands them out in turn. Pools do not grow.
class PoolManager final : public SceneSingleton<PoolManager> {
public:
    /// One pooled copy.
    class ObjectInstance {
    public:
        ObjectInstance() = default;
        /// Deactivates the copy.
        ObjectInstance(Node& copy, const void* poolKey);

        void Reuse(Vec3 position, Quat rotation) const;
        /// Keeps the local pose, and makes `parent` the node that the copy returns to.
        void SetParent(Node& parent) const;

        /// Null for a copy without one.
        PoolObject* GetPoolObject() const { return poolObjectComponent.Get(); }
        const void* GetPoolKey() const { return poolKey; }

    private:
        Ref<Node> pooledObject;
        Ref<PoolObject> poolObjectComponent;
        const void* poolKey = nullptr;
    };

    /// Does nothing for a template that has a pool.
    void CreatePool(const Template& source, int poolSize);

    /// The copy that has been free longest, active and at this pose in the world. Null when the template has no pool,
    /// when every copy is out, or when the copy is no `T`.
    template <class T>
    T* ReuseObject(const Template& source, Vec3 position, Quat rotation) {
        return dynamic_cast<T*>(Reuse(source, position, rotation));
    }

    /// The same, placed at the origin of `parent`.
    template <class T>
    T* ReuseObject(const Template& source, Node& parent) {
        T* copy = ReuseObject<T>(source, Vec3(), Quat());
        if (copy) {
            copy->GetNode().SetParent(&parent, Keep::LocalPose);
            copy->GetNode().SetLocalPosition({});
            copy->GetNode().SetLocalRotation({});
        }
        return copy;
    }

    void EnqueueObject(const ObjectInstance& instance);

private:
    PoolObject* Reuse(const Template& source, Vec3 position, Quat rotation);

    /// The free copies, by their template's identity.
    std::map<const void*, std::vector<ObjectInstance>> poolDictionary;
};

} // namespace game
