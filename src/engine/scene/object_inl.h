/*
 * Finds components by dynamic_cast and passes over those no longer alive. Both child searches
 * share one depth-first walk, collect, and differ only in whether it stops at the first match.
 */
#pragma once
// Template members of Object; included at the end of object.h.

#include "engine/scene/component.h"

namespace engine {

template <class T> T* Object::component() const {
    for (auto& c : components_)
        if (c->alive())
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T> std::vector<T*> Object::components() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (c->alive())
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

// The activity test covers children only: the object the search starts on is looked at even when
// inactive. An inactive child is skipped with its whole subtree.
template <class T> void Object::collect(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    for (auto& c : components_)
        if (c->alive())
            if (auto* t = dynamic_cast<T*>(c.get())) {
                out.push_back(t);
                if (firstOnly) return;
            }
    for (Object* child : children_) {
        if (!includeInactive && !child->activeInHierarchy()) continue;
        if (!child->alive()) continue;
        child->collect(out, includeInactive, firstOnly);
        // The return above leaves only one level of the recursion; this one carries the stop up
        // through the parents.
        if (firstOnly && !out.empty()) return;
    }
}

template <class T> T* Object::componentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    collect(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T> std::vector<T*> Object::componentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    collect(out, includeInactive, false);
    return out;
}

// Activity is not checked on the way up, so a component on an inactive parent is found too.
template <class T> T* Object::componentInParent() const {
    for (const Object* o = this; o; o = o->parent())
        if (T* t = o->component<T>()) return t;
    return nullptr;
}

} // namespace engine
