/*
 * Converts between calendar times and Unix milliseconds through the C library's time functions.
 * Those count whole seconds, so the milliseconds are split off before a conversion or added back
 * after it.
 */
#include "services/bridge/quarnel_utils.h"

#include <ctime>

namespace zubo {
namespace {

constexpr int64_t millisPerSecond = 1000;

// The C structure counts years from 1900 and months from 0: 5 March 2024 becomes year 124, month
// 2, day 5.
std::tm toTm(const DateTime& d) {
    std::tm t{};
    t.tm_year = d.year - 1900;
    t.tm_mon = d.month - 1;
    t.tm_mday = d.day;
    t.tm_hour = d.hour;
    t.tm_min = d.minute;
    t.tm_sec = d.second;
    t.tm_isdst = -1; // the zone's rules decide whether summer time applies
    return t;
}

/// Whole seconds toward minus infinity and the milliseconds left over, so times before 1970 stay exact.
void split(int64_t millis, std::time_t& seconds, int& rest) {
    // Division truncates toward zero, so -1 ms first gives 0 s and -1 ms; the correction turns
    // that into -1 s and 999 ms.
    int64_t s = millis / millisPerSecond, r = millis % millisPerSecond;
    if (r < 0) {
        --s;
        r += millisPerSecond;
    }
    seconds = std::time_t(s);
    rest = int(r);
}

} // namespace

int64_t QuarnelUtils::ConvertDateTimeToUnixTimeMillis(const DateTime& dateTime) {
    std::tm t = toTm(dateTime);
    // Only Utc bypasses the local time zone; Unspecified goes the same way as Local.
    std::time_t seconds = dateTime.kind == DateTime::Kind::Utc ? timegm(&t) : std::mktime(&t);
    return int64_t(seconds) * millisPerSecond + dateTime.millisecond;
}

DateTime QuarnelUtils::ConvertUnixTimeMillisToDateTime(int64_t unixTimestampMS) {
    std::time_t seconds = 0;
    int millis = 0;
    split(unixTimestampMS, seconds, millis);
    std::tm t{};
    localtime_r(&seconds, &t);
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour,
            t.tm_min,         t.tm_sec,     millis,    DateTime::Kind::Local};
}

} // namespace zubo
