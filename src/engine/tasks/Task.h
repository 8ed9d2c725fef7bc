#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

#include "engine/base/Ref.h"

namespace engine {

template <class T>
class Task;

namespace detail {

struct Promise;
/// Makes `promise` the coroutine that the running job resumes next. False when that job has been stopped.
bool EnterCoroutine(Promise* promise);

struct Promise {
    Promise() = default;
    /// A coroutine that is a method remembers its object, so that it is never resumed on a dead one.
    template <std::derived_from<Object> Self, class... Args>
    explicit Promise(Self& object, Args&...) : self(object) {}

    // Frames are recycled, so starting a coroutine allocates nothing once the game is warm.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size);

    struct ReturnToCaller : std::suspend_always {
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> finished) noexcept {
            Promise* caller = finished.promise().caller;
            return caller && EnterCoroutine(caller) ? caller->handle : std::noop_coroutine();
        }
    };

    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void unhandled_exception() { exception = std::current_exception(); }

    std::coroutine_handle<> handle;
    Promise* caller = nullptr;
    Ref<const Object> self;
    std::exception_ptr exception;
};

template <class T>
struct ResultPromise : Promise {
    using Promise::Promise;
    void return_value(T value) { result.emplace(std::move(value)); }
    std::optional<T> result;
};

template <>
struct ResultPromise<void> : Promise {
    using Promise::Promise;
    void return_void() {}
};

} // namespace detail

/// A sequence in time, written as a coroutine. It does nothing until it is awaited or handed to `StartTask` or
/// `StartRoutine`; from there it runs at once up to its first wait. An exception passes to whoever awaits it.
/// If the object whose method it is dies meanwhile, it ends there, and so does whoever awaits it.
///
/// Write coroutines as methods with by-value parameters, never as capturing lambdas.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::ResultPromise<T> {
        using detail::ResultPromise<T>::ResultPromise;
        Task get_return_object() {
            this->handle = std::coroutine_handle<promise_type>::from_promise(*this);
            return Task(this);
        }
    };

    Task(Task&& other) noexcept : promise(std::exchange(other.promise, nullptr)) {}
    Task& operator=(Task&& other) noexcept {
        std::swap(promise, other.promise);
        return *this;
    }
    ~Task() {
        if (promise) promise->handle.destroy();
    }

    bool await_ready() const { return false; }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> caller) {
        promise->caller = &caller.promise();
        return detail::EnterCoroutine(promise) ? promise->handle : std::noop_coroutine();
    }
    T await_resume() {
        if (promise->exception) std::rethrow_exception(promise->exception);
        if constexpr (!std::is_void_v<T>) return std::move(*promise->result);
    }

private:
    friend class Scheduler;

    explicit Task(promise_type* promise) : promise(promise) {}

    promise_type* promise;
};

} // namespace engine
