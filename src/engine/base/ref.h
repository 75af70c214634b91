#pragma once
// Weak references. Everything the world owns (objects, components, assets) is Referable; whatever stores one
// holds a Ref<T>, which reads as absent once its target is destroyed. Using an absent Ref throws
// MissingReference, which the layer catches at every hook, routine and listener and logs with the path.

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace engine {

/// Thrown on use of an absent Ref, of a list index out of range, and of other values that are missing.
class MissingReference : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Shared between a Referable and its Refs; outlives the target so that a Ref can tell it is gone.
struct Anchor {
    bool alive = true;
};

/// Base of whatever a Ref may point at.
class Referable {
public:
    Referable() : anchor_(std::make_shared<Anchor>()) {}
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;
    virtual ~Referable() { anchor_->alive = false; }

    /// False from the moment it is destroyed (even while its memory waits for the end of the frame).
    bool alive() const { return anchor_->alive; }
    const std::shared_ptr<Anchor>& anchor() const { return anchor_; }

    /// Name used in error messages: an object's path, "path (Type)" for a component, a resource path.
    virtual std::string describe() const = 0;

protected:
    void markDestroyed() { anchor_->alive = false; }

private:
    std::shared_ptr<Anchor> anchor_;
};

/// Weak, typed handle. Copying it is cheap; comparing compares targets, and all absent Refs are equal.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { reset(target); }
    Ref(T& target) { reset(&target); }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) {
        reset(other.get());
        if (!other.get() && other.wasSet()) destroyed_ = true;
    }

    T* get() const { return anchor_ && anchor_->alive ? target_ : nullptr; }
    T* operator->() const { return &checked(); }
    T& operator*() const { return checked(); }
    explicit operator bool() const { return get() != nullptr; }

    /// True when something was assigned once, even if it has been destroyed since: "never set" differs from
    /// "destroyed".
    bool wasSet() const { return anchor_ != nullptr || destroyed_; }

    void reset(T* target = nullptr) {
        target_ = target;
        destroyed_ = false;
        anchor_ = target ? asReferable(target)->anchor() : nullptr;
    }

    template <class U> bool operator==(const Ref<U>& other) const {
        return static_cast<const void*>(get()) == static_cast<const void*>(other.get());
    }
    bool operator==(const T* other) const { return get() == other; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    // Interfaces (a class that is not Referable itself) are reached through the component that implements
    // them.
    static const Referable* asReferable(const T* t) {
        if constexpr (std::is_base_of_v<Referable, T>)
            return t;
        else
            return &dynamic_cast<const Referable&>(*t);
    }

    T& checked() const {
        if (T* t = get()) return *t;
        throw MissingReference(wasSet() ? "reference to a destroyed object" : "reference that was never set");
    }

    T* target_ = nullptr;
    std::shared_ptr<Anchor> anchor_;
    bool destroyed_ = false;
};

/// Checked element access for authored lists: an index out of range throws MissingReference.
template <class List> auto& at(List& list, long index) {
    if (index < 0 || static_cast<size_t>(index) >= list.size())
        throw MissingReference("index " + std::to_string(index) + " outside a list of " +
                               std::to_string(list.size()));
    return list[static_cast<size_t>(index)];
}

} // namespace engine
