#pragma once
// Events: a list of listeners raised in order. Two kinds of listener share one list:
//  - bindings authored in a scene file: {"target": "../Gate", "call": "Door.Open", "arg": 4}. A binding with
//    an "arg" passes that fixed argument; without one it passes the event's own arguments. A static
//    operation needs no target: {"call": "SceneManager.PuzzleCompleted"}.
//  - listeners added by code at run time, optionally tied to a subscriber that ends the subscription when it
//    is destroyed.
// Raising calls a copy of the list, so listeners may add, remove or replace listeners (their own included)
// while it runs; bindings whose target is gone are skipped. An exception thrown by one listener is logged
// and the others still run.

#include "engine/base/codec.h"
#include "engine/base/ref.h"

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// An authored listener: an operation of a component (or of the object itself, "Object.setActive").
struct Binding {
    std::string targetPath; ///< as written, for messages
    std::shared_ptr<Anchor> targetAnchor;
    Object* target = nullptr;
    std::string component; ///< type name, or "Object"
    std::string operation;
    std::optional<Value> argument;

    /// Calls the operation with the fixed argument, or with `passed` when there is none.
    void invoke(std::span<const Value> passed) const;
};

/// Read and written by the loader; events are fields like any other.
struct BindingList {
    std::vector<Binding> bindings;
    void invokeAll(std::span<const Value> passed) const;
};
void readBindings(const Value& v, BindingList& out, LoadContext& c);
Value writeBindings(const BindingList& list, SaveContext& c);
/// Logs an exception thrown by a listener and lets the raise go on.
void reportListenerFailure(const char* what);

/// Identifies one run-time listener for removal.
using ListenerId = uint64_t;

/// The run-time listeners held by all events together, those of ended subscribers not yet dropped
/// included: what a test of leaks compares before and after.
size_t liveListenerCount();

namespace detail {
/// Counts the listener entries that exist; one is a member of each entry.
struct ListenerTally {
    static std::atomic<size_t> count;
    ListenerTally() { ++count; }
    ListenerTally(const ListenerTally&) { ++count; }
    ListenerTally& operator=(const ListenerTally&) = default;
    ~ListenerTally() { --count; }
};
} // namespace detail

template <class... Args> class Event {
public:
    using Callback = std::function<void(Args...)>;

    /// Adds a run-time listener; it is called after the authored bindings, in the order added.
    ListenerId add(Callback callback) { return addEntry(std::move(callback), nullptr); }
    /// A listener that ends with its subscriber.
    ListenerId add(const Referable& subscriber, Callback callback) {
        return addEntry(std::move(callback), subscriber.anchor());
    }
    void remove(ListenerId id) {
        auto& l = listeners();
        for (auto it = l.begin(); it != l.end(); ++it)
            if (it->id == id) {
                l.erase(it);
                return;
            }
    }
    /// Removes the run-time listeners only; authored bindings stay.
    void removeAll() { listeners_.reset(); }
    /// Replaces every run-time listener by one (a callback field that is set, not added to).
    void set(Callback callback) {
        removeAll();
        if (callback) add(std::move(callback));
    }
    bool empty() const { return bindings_.bindings.empty() && (!listeners_ || listeners_->empty()); }
    size_t listenerCount() const { return listeners_ ? listeners_->size() : 0; }

    void raise(Args... args) const {
        if (!bindings_.bindings.empty()) {
            const Value passed[] = {Codec<std::decay_t<Args>>::toArgument(args)..., Value()};
            bindings_.invokeAll(std::span<const Value>(passed, sizeof...(Args)));
        }
        if (!listeners_ || listeners_->empty()) return;
        auto copy = *listeners_;
        for (auto& entry : copy) {
            if (entry.subscriber && !entry.subscriber->alive) continue;
            try {
                entry.callback(args...);
            } catch (const std::exception& e) {
                reportListenerFailure(e.what());
            }
        }
    }
    void operator()(Args... args) const { raise(args...); }

    BindingList& bindings() { return bindings_; }
    const BindingList& bindings() const { return bindings_; }

private:
    struct Entry {
        ListenerId id;
        Callback callback;
        std::shared_ptr<Anchor> subscriber;
        detail::ListenerTally tally{};
    };
    std::vector<Entry>& listeners() {
        if (!listeners_) listeners_ = std::make_unique<std::vector<Entry>>();
        return *listeners_;
    }
    ListenerId addEntry(Callback callback, std::shared_ptr<Anchor> subscriber) {
        auto& l = listeners();
        std::erase_if(l, [](const Entry& e) { return e.subscriber && !e.subscriber->alive; });
        static ListenerId next = 0;
        l.push_back({++next, std::move(callback), std::move(subscriber), {}});
        return l.back().id;
    }

    BindingList bindings_;
    // Kept behind a pointer: most events in a scene have no run-time listener, and copying an Event (a copy
    // of a component) copies only its bindings.
    std::unique_ptr<std::vector<Entry>> listeners_;

public:
    Event() = default;
    Event(const Event& other) : bindings_(other.bindings_) {}
    /// Like a copy, the assigned event keeps no run-time listener of its own (so a Global event that is
    /// reset for a new world starts empty).
    Event& operator=(const Event& other) {
        bindings_ = other.bindings_;
        listeners_.reset();
        return *this;
    }
};

template <class... Args> struct Codec<Event<Args...>> {
    static std::string label() { return "event" + detail::signatureLabel<Args...>(); }
    static void read(const Value& v, Event<Args...>& out, LoadContext& c) {
        readBindings(v, out.bindings(), c);
    }
    static Value write(const Event<Args...>& e, SaveContext& c) { return writeBindings(e.bindings(), c); }
    static bool accepts(const Value&) { return false; }
    static Event<Args...> fromArgument(const Value&) { return {}; }
    static Value toArgument(const Event<Args...>&) { return {}; }
};

} // namespace engine
