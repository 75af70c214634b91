#pragma once
// Lists kept at a set length by code that may find them absent.

#include <optional>
#include <vector>

namespace zubo::ArrayUtils {

/// Unless the list is present with exactly `length` elements, replaces it by `length` copies of `value`.
template <class T> void IfNullCreateNew(std::optional<std::vector<T>>& array, const T& value, size_t length) {
    if (array && array->size() == length) return;
    array = std::vector<T>(length, value);
}

} // namespace zubo::ArrayUtils
