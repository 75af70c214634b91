/*
 * Forwards each call to the preference store of the current world's host and keeps no state of its
 * own. Setters and deletions go to the store at once, while Save() asks for the flush to permanent
 * storage, so a caller that needs its changes kept calls it after them.
 */
#include "core/save/save_utility.h"

#include "engine/host/host.h"
#include "engine/host/preference_store.h"
#include "engine/scene/world.h"

namespace zubo {

namespace {
engine::PreferenceStore& store() {
    return engine::world().host().preferences();
}
} // namespace

bool SaveUtility::HasKey(const std::string& key) {
    return store().hasKey(key);
}
// Asking for the key first lets a caller tell a stored empty string from a missing key.
std::optional<std::string> SaveUtility::GetString(const std::string& key) {
    if (!store().hasKey(key)) return std::nullopt;
    return store().getString(key);
}
std::string SaveUtility::GetString(const std::string& key, const std::string& fallback) {
    return store().getString(key, fallback);
}
void SaveUtility::SetString(const std::string& key, const std::string& value) {
    store().setString(key, value);
}
int SaveUtility::GetInt(const std::string& key, int fallback) {
    return store().getInt(key, fallback);
}
float SaveUtility::GetFloat(const std::string& key, float fallback) {
    return store().getFloat(key, fallback);
}
void SaveUtility::SetInt(const std::string& key, int value) {
    store().setInt(key, value);
}
void SaveUtility::SetFloat(const std::string& key, float value) {
    store().setFloat(key, value);
}
void SaveUtility::DeleteKey(const std::string& key) {
    store().deleteKey(key);
}
void SaveUtility::DeleteAll() {
    store().deleteAll();
}
// Returns before the write is done, so coming back from here does not prove the data is stored.
void SaveUtility::Save() {
    // Written on the store's own thread: a synced write can hold a frame for tens of milliseconds.
    store().flushSoon();
}

} // namespace zubo
