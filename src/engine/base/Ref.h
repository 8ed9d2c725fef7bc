#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace engine {

namespace detail {
/// The present generation of every slot. Slot 0 is never handed out and never matches.
extern const std::uint32_t* generations;
[[noreturn]] void ThrowEmptyRef();

struct ObjectId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool IsAlive() const { return generations[slot] == generation; }
    bool operator==(const ObjectId&) const = default;
};
} // namespace detail

/// Anything that a `Ref` can point at, and that can own subscriptions and tweens. Main thread only.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

protected:
    /// Empties every `Ref` to this object ahead of its destructor.
    void Expire();

private:
    template <class>
    friend class Ref;

    detail::ObjectId objectId;
};

/// A pointer that owns nothing and reads as empty once its target is gone. Dereferencing an empty one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::derived_from<Object> U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : pointer(target), id(target ? static_cast<const Object*>(target)->objectId : detail::ObjectId{}) {}
    template <std::derived_from<Object> U>
        requires std::convertible_to<U*, T*>
    Ref(U& target) : Ref(&target) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : pointer(other.Get()), id(other.id) {}

    T* Get() const { return id.IsAlive() ? pointer : nullptr; }
    T* operator->() const {
        if (!id.IsAlive()) detail::ThrowEmptyRef();
        return pointer;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return id.IsAlive(); }
    /// True when this once had a target and the target is gone.
    bool IsExpired() const { return id.slot != 0 && !id.IsAlive(); }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class>
    friend class Ref;

    T* pointer = nullptr;
    detail::ObjectId id;
};

} // namespace engine
