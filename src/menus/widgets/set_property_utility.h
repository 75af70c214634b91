#pragma once
// Change-detecting setters for the game's own interface graphics: a value is stored only when it differs,
// and the answer says whether it did, so that a graphic is rebuilt only on a real change.

#include "engine/base/ref.h"

#include <glm/vec4.hpp>

namespace zubo {

struct SetPropertyUtility {
    /// Exact comparison of all four components.
    static bool SetColor(glm::vec4& currentValue, glm::vec4 newValue) {
        if (currentValue == newValue) return false;
        currentValue = newValue;
        return true;
    }

    template <class T> static bool SetStruct(T& currentValue, T newValue) {
        if (currentValue == newValue) return false;
        currentValue = newValue;
        return true;
    }

    /// For references: none over none, or the same target, changes nothing.
    template <class T> static bool SetClass(engine::Ref<T>& currentValue, T* newValue) {
        if (currentValue.get() == newValue) return false;
        currentValue.reset(newValue);
        return true;
    }
};

} // namespace zubo
