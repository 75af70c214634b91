#pragma once
// The device's key-value preference store, as the save system and the content-pack loader use it.

#include <optional>
#include <string>

namespace zubo {

class SaveUtility {
public:
    static bool HasKey(const std::string& key);
    /// None when the key is missing.
    static std::optional<std::string> GetString(const std::string& key);
    static std::string GetString(const std::string& key, const std::string& fallback);
    static void SetString(const std::string& key, const std::string& value);
    static int GetInt(const std::string& key, int fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0);
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    /// Writes the store to permanent storage.
    static void Save();
};

} // namespace zubo
