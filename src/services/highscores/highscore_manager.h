#pragma once
// Keeps the best value of each high score in the current slot and shows a toast when one improves.
// Values are whole numbers; times are kept in hundredths of a second.

#include "services/highscores/highscore_asset.h"

#include "engine/base/global.h"
#include "engine/scene/component.h"

#include <memory>
#include <string>
#include <vector>

namespace zubo {

class HighscoreManager : public engine::Component {
public:
    static constexpr const char* HIGHSCORE_PATH = "Highscores";
    static engine::Global<bool> showToast;

    /// Loads the catalogue unless it is held.
    static void Init();
    /// Whether the stored best changed.
    static bool ReportBestHighscore(const std::string& ID, int value);
    /// Seconds, stored in hundredths.
    static bool ReportBestTime(const std::string& ID, float value);
    /// Hundredths of a second.
    static bool ReportBestTime(const std::string& ID, int value);
    /// The catalogue's list; empty without a catalogue.
    static const std::vector<std::unique_ptr<Highscore>>& GetHighscores();
    static Highscore* GetHighscore(const std::string& ID);
    /// The stored value; false and 0 when the slot has none.
    static bool GetBestHighscore(const std::string& ID, int& score);
    /// The stored time in seconds; false and 0 when the slot has none.
    static bool GetBestTime(const std::string& ID, float& score);
    /// The sum of the stored values of every record that is not a time.
    static int GetScoreTotal();

private:
    static bool report(const std::string& ID, int value);
};

} // namespace zubo
