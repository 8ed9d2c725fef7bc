#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>

namespace engine {

namespace detail {
template <class T>
inline T* global = nullptr;

/// Queues `destroy` for the end of the running application; throws when none is running.
void AddGlobal(void (*destroy)());
[[noreturn]] void ThrowMissingGlobal(const std::type_info& type);
} // namespace detail

/// Makes `instance` the running application's one `T`. This is how a platform's implementations get in.
template <class T>
T& ProvideGlobal(std::unique_ptr<T> instance) {
    detail::AddGlobal([] {
        delete detail::global<T>;
        detail::global<T> = nullptr;
    });
    delete detail::global<T>;
    detail::global<T> = instance.release();
    return *detail::global<T>;
}

/// The running application's one `T`, made at first use. Static facades keep their state here and never in a static
/// variable, so that one process can start the game, quit it and start it afresh.
template <class T>
T& Global() {
    if (detail::global<T>) [[likely]]
        return *detail::global<T>;
    if constexpr (std::is_default_constructible_v<T>) {
        return ProvideGlobal(std::make_unique<T>());
    } else {
        detail::ThrowMissingGlobal(typeid(T));
    }
}

/// The application's `T` if anything has used it yet.
template <class T>
T* FindGlobal() {
    return detail::global<T>;
}

/// The life of all globals: when it ends they are destroyed, newest first. One exists at a time.
class GlobalScope {
public:
    GlobalScope();
    GlobalScope(const GlobalScope&) = delete;
    GlobalScope& operator=(const GlobalScope&) = delete;
    ~GlobalScope();
};

} // namespace engine
