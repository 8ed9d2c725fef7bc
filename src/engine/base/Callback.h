/*
 * Stores a callable of any type behind two function pointers. `Store` places it in the object's
 * own buffer and sets `invoke` to call it and `manage` to copy, move or destroy it; one too large
 * or too strictly aligned goes on the heap, and only a shared pointer to it is stored. Both
 * pointers are set, or both are null when empty.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

// `Callback<>` means `void()`. Only function signatures are defined, so any other type fails to
// compile.
template <class Signature = void()>
class Callback;

/// Like `std::function`, but captures of up to 48 bytes are stored inline, so that making one allocates nothing.
template <class Result, class... Args>
class Callback<Result(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class F>
        requires(!std::is_same_v<F, Callback> && std::is_invocable_r_v<Result, F&, Args...>)
    Callback(F function) {
        if constexpr (sizeof(F) <= InlineSize && alignof(F) <= alignof(void*)) {
            Store(std::move(function));
        } else {
            // Copies share this one object, state included, whereas an inline callable is copied
            // with its callback.
            Store([shared = std::make_shared<F>(std::move(function))](Args... args) -> Result {
                return static_cast<Result>((*shared)(std::forward<Args>(args)...));
            });
        }
    }

    Callback(const Callback& other) { Take(other, Operation::Copy); }
    Callback(Callback&& other) noexcept {
        Take(other, Operation::Move);
        other.Reset();
    }
    // The parameter is already a finished copy, so self-assignment works and a copy that throws
    // leaves the target untouched.
    Callback& operator=(Callback other) noexcept {
        Reset();
        Take(other, Operation::Move);
        return *this;
    }
    ~Callback() { Reset(); }

    explicit operator bool() const { return invoke != nullptr; }
    Result operator()(Args... args) const {
        if (!invoke) throw std::bad_function_call();
        return invoke(storage, std::forward<Args>(args)...);
    }

private:
    static constexpr std::size_t InlineSize = 48;
    enum class Operation { Copy, Move, Destroy };

    // An inline `F` must be copyable, even if no copy is made, because `manage` compiles that case
    // too.
    template <class F>
    void Store(F function) {
        new (storage) F(std::move(function));
        invoke = [](void* self, Args... args) -> Result {
            return static_cast<Result>((*static_cast<F*>(self))(std::forward<Args>(args)...));
        };
        manage = [](Operation operation, void* self, void* source) {
            switch (operation) {
                case Operation::Copy: new (self) F(*static_cast<const F*>(source)); break;
                case Operation::Move: new (self) F(std::move(*static_cast<F*>(source))); break;
                case Operation::Destroy: static_cast<F*>(self)->~F(); break;
            }
        };
    }

    // The target must be empty, since its storage is overwritten without destroying anything. A
    // move can change a const `other` because `storage` is mutable.
    void Take(const Callback& other, Operation operation) {
        if (other.manage) other.manage(operation, storage, other.storage);
        invoke = other.invoke;
        manage = other.manage;
    }

    void Reset() {
        if (manage) manage(Operation::Destroy, storage, nullptr);
        invoke = nullptr;
        manage = nullptr;
    }

    Result (*invoke)(void*, Args...) = nullptr;
    void (*manage)(Operation, void*, void*) = nullptr;
    alignas(void*) mutable std::byte storage[InlineSize];
};

} // namespace engine
