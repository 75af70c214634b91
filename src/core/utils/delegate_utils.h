#pragma once
// Identity of callbacks kept as shared objects in a list of subscribers.

#include <algorithm>
#include <memory>
#include <vector>

namespace zubo::DelegateUtils {

/// True when this very callback object (not an equal one) is in the list; false when either is absent.
template <class F>
bool IsRegistered(const std::vector<std::shared_ptr<F>>* list, const std::shared_ptr<F>& callback) {
    if (!list || !callback) return false;
    return std::find(list->begin(), list->end(), callback) != list->end();
}

} // namespace zubo::DelegateUtils
