/*
 * Keeps typed preferences in a map that is filled from JSON on construction and written back
 * whole. Setters and deletions change only that map. `flush` writes on the caller's thread, while
 * `flushSoon` hands a serialised snapshot to a Writer, whose thread shares nothing with the map.
 * Both end in `writeAtomically`, whose temporary file has one name per process, so `flush` first
 * waits for the thread to be idle. Failures on the thread are collected and logged by a later call
 * on the store.
 */
#include "engine/host/preference_store.h"

#include "engine/base/log.h"
#include "engine/content/json.h"

#include <cerrno>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <limits>
#include <mutex>
#include <sstream>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* fileName = "preferences.json";
constexpr const char* backupName = "preferences.previous.json";

// Nothing means the file could not be opened; an empty file gives an empty string, which then goes
// to the parser like any other text.
std::optional<std::string> slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

/// Writes, syncs and closes; false with errno set on any failure.
bool writeSynced(const fs::path& p, const std::string& data) {
    int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    size_t done = 0;
    while (done < data.size()) {
        // A write may take fewer bytes than asked: if 4096 of 10000 go out, `done` is 4096 and the
        // next call offers the remaining 5904.
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            // `close` may change errno, and the caller builds its message from it.
            int e = errno;
            ::close(fd);
            errno = e;
            return false;
        }
        done += size_t(n);
    }
    // The data must be on disk before the caller renames the file; otherwise a power cut could
    // leave the new name on an incomplete file.
    if (::fsync(fd) != 0) {
        int e = errno;
        ::close(fd);
        errno = e;
        return false;
    }
    // Closing can still report a delayed write error, so it counts as a failure too.
    return ::close(fd) == 0;
}

// A hand-edited file may hold numbers no int or float can: those keys read as absent rather than as a
// wrapped or infinite value.
std::optional<int> storedInt(const Value& value) {
    if (!value.isNumber()) return std::nullopt;
    double d = value.asNumber();
    // A NaN differs from its own floor and is refused here; 2.5 fails the same test, and
    // 2147483648 fails the upper bound. Converting such values to int would be undefined.
    if (d != std::floor(d) || d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(d);
}

std::optional<float> storedFloat(const Value& value) {
    if (!value.isNumber()) return std::nullopt;
    double d = value.asNumber();
    // Written as a negated `<=` so that NaN, for which every ordering comparison is false, is
    // refused along with infinities and values such as 1e39.
    if (!(std::fabs(d) <= std::numeric_limits<float>::max())) return std::nullopt;
    return float(d);
}

// A rename changes the folder, not the file, so the folder needs its own sync to make it last. A
// failure is ignored, since the new file is already in place.
void syncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

PreferenceStore::PreferenceStore(std::filesystem::path folder) : file_(folder / fileName) {
    readFile();
    removeAbandonedTemporaries();
}

void PreferenceStore::removeAbandonedTemporaries() {
    // "preferences.json.<process>.tmp" of a process that is gone: it was killed while saving.
    const std::string prefix = std::string(fileName) + ".";
    std::error_code ec;
    // With `ec` given, a folder that is absent gives an empty loop instead of an exception.
    for (auto& entry : fs::directory_iterator(file_.parent_path(), ec)) {
        std::string name = entry.path().filename().string();
        // The length test leaves at least one character between prefix and suffix and keeps the
        // subtraction below from wrapping. "preferences.json.4321.tmp" has 25 characters, 17 of
        // prefix and 4 of suffix, which leaves "4321".
        if (name.size() <= prefix.size() + 4 || name.compare(0, prefix.size(), prefix) != 0 ||
            !name.ends_with(".tmp"))
            continue;
        std::string process = name.substr(prefix.size(), name.size() - prefix.size() - 4);
        // Nine digits are at most 999999999, which fits a 32-bit process number, so neither `stol`
        // nor the cast can overflow.
        constexpr size_t longestProcessNumber = 9;
        if (process.empty() || process.size() > longestProcessNumber ||
            process.find_first_not_of("0123456789") != std::string::npos)
            continue;
        pid_t owner = pid_t(std::stol(process));
        // Signal 0 delivers nothing and only asks whether the process exists. Only ESRCH proves it
        // gone: EPERM means a live process of another user, whose file must stay.
        if (owner > 0 && ::kill(owner, 0) != 0 && errno == ESRCH) fs::remove(entry.path(), ec);
    }
}

void PreferenceStore::readFile() {
    // The newest readable state wins; an unreadable file is set aside, never overwritten.
    for (const fs::path& candidate : {file_, file_.parent_path() / backupName}) {
        auto text = slurp(candidate);
        if (!text) continue;
        auto v = parseJson(*text);
        if (!v || !v->isMembers()) {
            // The time in the name keeps files set aside on different occasions apart.
            auto stamp = std::chrono::system_clock::now().time_since_epoch().count();
            fs::path aside = candidate;
            aside += ".unreadable-" + std::to_string(stamp);
            std::error_code ec;
            // Once the main file is moved away, the next save finds none to turn into the backup,
            // so the good backup is not replaced by unreadable text.
            fs::rename(candidate, aside, ec);
            log::error("preferences in {} could not be read; kept as {}", candidate.string(), aside.string());
            continue;
        }
        for (auto& [key, entry] : v->asMembers()) {
            // An entry looks like {"volume": {"f": 0.5}}, its one member naming the type. Entries
            // of another shape are skipped, and so are missing from the next save.
            if (!entry.isMembers() || entry.asMembers().size() != 1) continue;
            auto& [kind, value] = entry.asMembers().front();
            if (kind == "s" && value.isString())
                entries_[key] = value.asString();
            else if (auto i = kind == "i" ? storedInt(value) : std::nullopt)
                entries_[key] = *i;
            else if (auto f = kind == "f" ? storedFloat(value) : std::nullopt)
                entries_[key] = *f;
        }
        // The first file that parses is used alone, even if it yields no entries; the two are not
        // merged.
        return;
    }
}

bool PreferenceStore::hasKey(const std::string& key) const {
    return entries_.count(key) != 0;
}

// The stored type must match, as in the other getters: after `setInt("lives", 3)`,
// `getFloat("lives", 1)` returns 1, although `hasKey` is true.
std::string PreferenceStore::getString(const std::string& key, const std::string& fallback) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return fallback;
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return fallback;
}

int PreferenceStore::getInt(const std::string& key, int fallback) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return fallback;
    if (auto* i = std::get_if<int>(&it->second)) return *i;
    return fallback;
}

float PreferenceStore::getFloat(const std::string& key, float fallback) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return fallback;
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    return fallback;
}

// Setting a key replaces its type as well as its value.
void PreferenceStore::setString(const std::string& key, std::string value) {
    entries_[key] = std::move(value);
}
void PreferenceStore::setInt(const std::string& key, int value) {
    entries_[key] = value;
}
void PreferenceStore::setFloat(const std::string& key, float value) {
    entries_[key] = value;
}
void PreferenceStore::deleteKey(const std::string& key) {
    entries_.erase(key);
}
void PreferenceStore::deleteAll() {
    entries_.clear();
}

namespace {

/// Puts `text` in place atomically (temporary file, sync, rename); the reason when the disk refused.
std::optional<std::string> writeAtomically(const fs::path& file, const std::string& text) {
    fs::path folder = file.parent_path();
    // One temporary file per process: a second copy of the game saving at the same moment must not write
    // into the file this one is about to rename.
    fs::path temporary = folder / (std::string(fileName) + "." + std::to_string(::getpid()) + ".tmp");
    std::error_code ec;
    // An error here needs no check: opening the temporary file then fails and supplies the reason.
    fs::create_directories(folder, ec);
    if (!writeSynced(temporary, text)) {
        std::string why = "cannot save preferences to " + temporary.string() + ": " + std::strerror(errno);
        fs::remove(temporary, ec);
        return why;
    }
    // Keep the old state until the new one is in place: a crash between the two renames leaves the backup.
    if (fs::exists(file, ec)) fs::rename(file, folder / backupName, ec);
    // This call resets `ec`, so a failed backup does not count as a failed save. If this rename
    // itself fails, the old state is still under the backup name, where `readFile` looks next.
    fs::rename(temporary, file, ec);
    if (ec) return "cannot save preferences to " + file.string() + ": " + ec.message();
    syncFolder(folder);
    return std::nullopt;
}

} // namespace

/// The thread that writes queued states, one at a time, the newest queued last.
class PreferenceStore::Writer {
public:
    explicit Writer(fs::path file) : file_(std::move(file)), thread_([this] { run(); }) {}
    ~Writer() {
        {
            std::lock_guard lock(mutex_);
            // Stopping does not discard work: `run` tests `queued_` first, so a waiting state is
            // written before the thread ends and `join` returns.
            stopping_ = true;
        }
        changed_.notify_all();
        thread_.join();
    }

    void queue(std::string text) {
        {
            std::lock_guard lock(mutex_);
            // There is one slot, not a list: if B and then C arrive while A is being written, C
            // replaces B, and only A and C reach the disk.
            queued_ = std::move(text);
        }
        // The thread and `finish` wait on the same condition, so waking just one waiter could wake
        // the wrong one.
        changed_.notify_all();
    }

    /// Waits until nothing is queued or being written.
    void finish() {
        std::unique_lock lock(mutex_);
        // Both tests are needed: during a write the slot is already empty, and `queued_` alone
        // would end the wait too early.
        changed_.wait(lock, [this] { return !queued_ && !writing_; });
    }

    /// The refusals of the disk since last asked, to be logged on the game's thread.
    std::vector<std::string> takeFailures() {
        std::lock_guard lock(mutex_);
        return std::exchange(failures_, {});
    }

private:
    void run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            changed_.wait(lock, [this] { return queued_ || stopping_; });
            if (!queued_) return;
            std::string text = std::move(*queued_);
            // An optional that was moved from still holds a value; without the reset the loop
            // would go on to write an emptied string.
            queued_.reset();
            writing_ = true;
            // The lock is released during the write, so `queue` does not wait for the disk.
            lock.unlock();
            std::optional<std::string> failure = writeAtomically(file_, text);
            lock.lock();
            writing_ = false;
            // Stored under the same lock that clears `writing_`, so a caller returning from
            // `finish` finds this failure in `takeFailures`.
            if (failure) failures_.push_back(std::move(*failure));
            changed_.notify_all();
        }
    }

    const fs::path file_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<std::string> queued_;
    bool writing_ = false, stopping_ = false;
    std::vector<std::string> failures_;
    std::thread thread_; ///< last, so that it starts once the rest is made
};

PreferenceStore::~PreferenceStore() {
    finishWriting();
}

PreferenceStore::PreferenceStore(const PreferenceStore& other)
    : file_(other.file_), entries_(other.entries_) {}

PreferenceStore& PreferenceStore::operator=(const PreferenceStore& other) {
    if (this == &other) return *this;
    // A write still queued belongs to the old file and is completed there. The Writer keeps its
    // path for life, so it is then dropped, and the next `flushSoon` makes one for the new path.
    finishWriting();
    writer_.reset();
    file_ = other.file_;
    entries_ = other.entries_;
    return *this;
}

void PreferenceStore::finishWriting() {
    if (!writer_) return;
    writer_->finish();
    for (auto& failure : writer_->takeFailures())
        log::error("{}", failure);
}

// Each value is wrapped with its type because JSON has one kind of number: a bare 1 could not tell
// int from float when `readFile` loads it.
std::string PreferenceStore::serialised() const {
    ValueMembers members;
    for (auto& [key, entry] : entries_) {
        Value v;
        if (auto* s = std::get_if<std::string>(&entry)) v = ValueMembers{{"s", *s}};
        if (auto* i = std::get_if<int>(&entry)) v = ValueMembers{{"i", *i}};
        if (auto* f = std::get_if<float>(&entry)) v = ValueMembers{{"f", double(*f)}};
        members.emplace_back(key, std::move(v));
    }
    return toJson(Value(std::move(members)));
}

bool PreferenceStore::flush() {
    // Without this wait an older queued state could land after this one, and both writes would use
    // the same temporary file.
    finishWriting();
    if (auto failure = writeAtomically(file_, serialised())) {
        log::error("{}", *failure);
        return false;
    }
    return true;
}

void PreferenceStore::flushSoon() {
    if (!writer_) writer_ = std::make_unique<Writer>(file_);
    for (auto& failure : writer_->takeFailures())
        log::error("{}", failure);
    // The text is made on the calling thread, so later setters cannot disturb a write in progress.
    writer_->queue(serialised());
}

} // namespace engine
