#pragma once
// A first-in-first-out queue that any thread may push to and pop from. Each thread's items come out in the
// order that thread pushed them; items of different threads interleave as their pushes did.

#include <deque>
#include <mutex>
#include <optional>
#include <utility>

namespace engine {

template <class T> class ConcurrentQueue {
public:
    void push(T item) {
        std::lock_guard lock(mutex_);
        items_.push_back(std::move(item));
    }
    /// The oldest item, or none when the queue is empty.
    std::optional<T> tryPop() {
        std::lock_guard lock(mutex_);
        if (items_.empty()) return std::nullopt;
        std::optional<T> item(std::move(items_.front()));
        items_.pop_front();
        return item;
    }
    bool empty() const {
        std::lock_guard lock(mutex_);
        return items_.empty();
    }

private:
    mutable std::mutex mutex_;
    std::deque<T> items_;
};

} // namespace engine
