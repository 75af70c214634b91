#pragma once
// Mutable static state of the game. Every such variable is a Global, and creating a World resets them all to
// their first values, so tests run in one process in any order.

#include <functional>
#include <utility>

namespace engine {

namespace detail {
void registerGlobalReset(std::function<void()> reset);
}

/// Resets every Global to its initial value; the World's constructor calls it.
void resetGlobals();

template <class T> class Global {
public:
    template <class... A>
    explicit Global(A&&... initial) : initial_(std::forward<A>(initial)...), value_(initial_) {
        detail::registerGlobalReset([this] { value_ = initial_; });
    }
    Global(const Global&) = delete;
    Global& operator=(const Global&) = delete;

    T& get() { return value_; }
    const T& get() const { return value_; }
    operator T&() { return value_; }
    operator const T&() const { return value_; }
    T* operator->() { return &value_; }
    T& operator*() { return value_; }
    template <class U> Global& operator=(U&& v) {
        value_ = std::forward<U>(v);
        return *this;
    }

private:
    T initial_;
    T value_;
};

} // namespace engine
