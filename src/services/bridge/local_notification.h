#pragma once
// One local notification, as the publisher library reads it: JSON with id, title, text and unixTimeStamp.

#include "engine/base/codec.h"
#include "services/bridge/quarnel_utils.h"

#include <cstdint>
#include <string>

namespace zubo {

struct LocalNotification {
    int id = 0;
    std::string title;
    std::string text;
    int64_t unixTimeStamp = 0; ///< when to show it, in milliseconds since 1970 UTC; 0 for no date

    LocalNotification() = default;
    LocalNotification(int id, std::string title, std::string text, const DateTime& sheduleDate);
    LocalNotification(int id, std::string title, std::string text);

    static void describe(engine::StructFields<LocalNotification>& f) {
        f("id", &LocalNotification::id)("title", &LocalNotification::title)("text", &LocalNotification::text)(
            "unixTimeStamp", &LocalNotification::unixTimeStamp);
    }
    bool operator==(const LocalNotification&) const = default;

private:
    DateTime sheduleDate() const;
    void setSheduleDate(const DateTime& date);
};

} // namespace zubo
