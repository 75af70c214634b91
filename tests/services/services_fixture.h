/*
 * Captures log output and fakes the publisher library so that a test can run service code and then
 * check what it did. The recorder swaps itself in as the log sink for its lifetime and puts the
 * earlier sink back at the end. The scripted library notes each call before it answers, taking the
 * answer from public fields that a test sets beforehand. Log lines are guarded by a mutex; the
 * library's fields are not, so calls to it must not overlap.
 */
#pragma once
// What the services' tests share: a log recorder (lines may come from other threads) and a scripted
// publisher library that answers from queues and records the calls made to it.

#include "engine/base/log.h"
#include "services/bridge/publisher_library.h"

#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace zubo::testing {

class LogRecorder {
public:
    LogRecorder() {
        // The sink captures this, which stays valid because the mutex member makes the recorder
        // impossible to copy or move. Lines are not passed on to the previous sink.
        previous_ = engine::log::setSink([this](engine::LogLevel level, std::string_view text) {
            std::lock_guard lock(mutex_);
            lines_.push_back({level, std::string(text)});
        });
    }
    // Nested recorders must end in reverse order, or a sink pointing to a destroyed recorder is
    // put back.
    ~LogRecorder() { engine::log::setSink(std::move(previous_)); }

    bool has(engine::LogLevel level, const std::string& text) const {
        std::lock_guard lock(mutex_);
        for (auto& [l, t] : lines_)
            if (l == level && t == text) return true;
        return false;
    }
    bool contains(const std::string& part) const {
        std::lock_guard lock(mutex_);
        for (auto& line : lines_)
            if (line.second.find(part) != std::string::npos) return true;
        return false;
    }
    // Counts lines of exactly this level, not of more severe ones.
    int count(engine::LogLevel level) const {
        std::lock_guard lock(mutex_);
        int n = 0;
        for (auto& line : lines_)
            n += line.first == level;
        return n;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::pair<engine::LogLevel, std::string>> lines_;
    engine::log::Sink previous_;
};

/// Answers each query from its script (the last answer repeats), and records the calls by name.
class ScriptedLibrary : public PublisherLibrary {
public:
    bool initResult = true, googlePlay = false, huawei = false, releaseResult = true,
         notificationResult = true;
    // Braces make this one element of value 1, not a size. Keep every script non-empty, since
    // next() reads the front unchecked.
    std::deque<int64_t> createResults{1};
    std::deque<float> statusResults{0};
    std::deque<int64_t> waitResults{DownloadStatusCodes::stillWaiting};
    std::vector<std::string> calls;
    std::vector<std::string> texts; ///< the JSON handed to the notification calls
    std::shared_ptr<PublisherCallback> callback;

    struct DownloadStatusCodes {
        static constexpr int64_t stillWaiting = -6412267;
    };

    bool Create() override { return record("Create"), true; }
    bool Init(const std::string&, const std::string&, std::shared_ptr<PublisherCallback> c) override {
        // The callback is kept even when initResult is false, so a test can still fire it.
        callback = std::move(c);
        return record("Init"), initResult;
    }
    bool IsGooglePlayAvailable() override { return record("IsGooglePlayAvailable"), googlePlay; }
    bool IsHuaweiServiceAvailable() override { return record("IsHuaweiServiceAvailable"), huawei; }
    bool Release() override { return record("Release"), releaseResult; }
    bool ShowNotification(const std::string& json) override {
        texts.push_back(json);
        return record("ShowNotification"), notificationResult;
    }
    bool ScheduleNotifications(const std::string& json) override {
        texts.push_back(json);
        return record("ScheduleNotifications"), notificationResult;
    }
    bool CancelAllNotifications() override { return record("CancelAllNotifications"), notificationResult; }
    std::string GetOBBFilePatch(bool, int version) override {
        record("GetOBBFilePatch");
        return "/obb/main." + std::to_string(version);
    }
    int64_t CreateDownloadOBBRequest(const std::string&, const std::string&, bool, int) override {
        record("CreateDownloadOBBRequest");
        return next(createResults);
    }
    float GetDownloadStatus(int64_t id) override {
        // The id is part of the recorded name: id 7 gives "GetDownloadStatus 7".
        record("GetDownloadStatus " + std::to_string(id));
        return next(statusResults);
    }
    int64_t WaitForLastOBBRequest() override {
        record("WaitForLastOBBRequest");
        return next(waitResults);
    }

private:
    void record(std::string call) { calls.push_back(std::move(call)); }
    template <class T> static T next(std::deque<T>& script) {
        T v = script.front();
        // The last element is never popped: a script of {1, 2} answers 1, 2, 2 and so on.
        if (script.size() > 1) script.pop_front();
        return v;
    }
};

} // namespace zubo::testing
