#pragma once
// What the world asks of the machine it runs on. The game reads its clock, date, random numbers, device
// platform and data folder only through here, so a run can be repeated exactly: the test host fakes them.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace engine {

class PreferenceStore;

struct LocalDate {
    int year = 2026, month = 1, day = 1; ///< month 1..12, day 1..31
    int hour = 12, minute = 0, second = 0;
};

/// Device families the game switches on; the numbers are bit flags.
enum class Platform : uint32_t {
    WindowsPlayer = 1u << 1,
    OSXPlayer = 1u << 2,
    IPhonePlayer = 1u << 3,
    Android = 1u << 4,
    AppleTV = 1u << 5,
    LinuxPlayer = 1u << 12,
    Console = 1u << 13,
};

/// A display mode: its size in pixels and how often it refreshes.
struct Resolution {
    int width = 0, height = 0;
    int refreshRate = 0; ///< Hz; 0 when the system does not say
    bool operator==(const Resolution&) const = default;
};

class Host {
public:
    virtual ~Host() = default;
    /// Seconds since the host started, from a monotonic clock.
    virtual double realtime() const = 0;
    virtual LocalDate localDate() const = 0;
    virtual Platform platform() const { return Platform::LinuxPlayer; }
    /// The folder for saves, screenshots and logs; exists.
    virtual const std::filesystem::path& dataFolder() const = 0;
    virtual PreferenceStore& preferences() = 0;
    std::mt19937& random() { return random_; }
    void seed(uint32_t s) { random_.seed(s); }

    /// Graphics capability and memory, for the automatic quality level.
    virtual int shaderLevel() const { return 30; }
    virtual int systemMemoryMB() const { return 8192; }
    virtual bool internetReachable() const { return false; }

    // Frame pacing and the display. The game asks; the program's loop applies the pacing to the window
    // before each frame.
    /// Frames a second the loop aims for when vertical sync does not hold it back; 0 or less runs free.
    void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    int targetFrameRate() const { return targetFrameRate_; }
    /// Display refreshes between shown frames: 0 is no vertical sync, 1 waits for every refresh.
    void setVsyncCount(int count) { vsyncCount_ = count < 0 ? 0 : count; }
    int vsyncCount() const { return vsyncCount_; }
    /// The display's modes, as the system lists them (largest first on SDL); never empty.
    virtual std::vector<Resolution> resolutions() const { return {currentResolution()}; }
    /// The mode the display runs in now (the desktop's, not the window's size).
    virtual Resolution currentResolution() const { return {1280, 720, 60}; }

private:
    std::mt19937 random_{12345};
    int targetFrameRate_ = 60;
    int vsyncCount_ = 1;
};

/// A host for tests and the drive tool: a clock that moves only with the frames it is told of.
class FakeHost : public Host {
public:
    explicit FakeHost(std::filesystem::path dataFolder = {});
    ~FakeHost() override;
    double realtime() const override { return now_; }
    void advance(double seconds) { now_ += seconds; }
    LocalDate localDate() const override { return date_; }
    void setDate(LocalDate d) { date_ = d; }
    Platform platform() const override { return platform_; }
    void setPlatform(Platform p) { platform_ = p; }
    const std::filesystem::path& dataFolder() const override { return folder_; }
    PreferenceStore& preferences() override;
    std::vector<Resolution> resolutions() const override { return resolutions_; }
    Resolution currentResolution() const override { return current_; }
    /// The display a test pretends to have; the current mode need not be one of the list.
    void setDisplay(std::vector<Resolution> modes, Resolution current) {
        resolutions_ = std::move(modes);
        current_ = current;
    }

private:
    double now_ = 0;
    LocalDate date_;
    Platform platform_ = Platform::LinuxPlayer;
    std::filesystem::path folder_;
    Resolution current_{1280, 720, 60};
    std::vector<Resolution> resolutions_{current_};
    bool ownsFolder_ = false;
    std::unique_ptr<PreferenceStore> preferences_;
};

} // namespace engine
