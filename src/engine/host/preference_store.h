#pragma once
// The key-value preference store: strings, integers and floats under string keys, kept in one file in the
// data folder. Nothing reaches the disk before `flush`, which is atomic and synced (temporary file, sync,
// rename), so a process killed at any moment leaves the old or the new state. An unreadable file is set
// aside (never overwritten) and the last good copy is used. A disk that is full or read-only is a logged
// error; the game goes on with what it has in memory. `flushSoon` hands the write to a thread of the store's
// own, so that the game's frame never waits for the disk.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace engine {

class PreferenceStore {
public:
    /// Reads `folder/preferences.json`; an absent file is an empty store.
    explicit PreferenceStore(std::filesystem::path folder);
    /// Finishes a write still queued by `flushSoon`.
    ~PreferenceStore();
    /// A copy has the same file and keys, and writes only when told to.
    PreferenceStore(const PreferenceStore& other);
    PreferenceStore& operator=(const PreferenceStore& other);

    bool hasKey(const std::string& key) const;
    std::string getString(const std::string& key, const std::string& fallback = "") const;
    int getInt(const std::string& key, int fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0) const;
    void setString(const std::string& key, std::string value);
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void deleteKey(const std::string& key);
    void deleteAll();

    /// Writes everything now, after any write still queued; false (and an error in the log) when the disk
    /// refused.
    bool flush();
    /// Writes everything on the store's thread, as atomically as `flush`; a newer state queued before the
    /// last was written replaces it. A refusal of the disk is logged by the next call of either flush.
    void flushSoon();
    /// Waits until what `flushSoon` queued is on disk, or refused (which it logs).
    void finishWriting();
    const std::filesystem::path& file() const { return file_; }

private:
    using Entry = std::variant<std::string, int, float>;
    class Writer;
    void readFile();
    std::string serialised() const;
    void removeAbandonedTemporaries();
    std::filesystem::path file_;
    std::map<std::string, Entry> entries_;
    std::unique_ptr<Writer> writer_; ///< made on the first `flushSoon`
};

} // namespace engine
