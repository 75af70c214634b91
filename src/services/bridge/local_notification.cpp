#include "services/bridge/local_notification.h"

namespace zubo {

LocalNotification::LocalNotification(int id, std::string title, std::string text, const DateTime& sheduleDate)
    : id(id), title(std::move(title)), text(std::move(text)) {
    setSheduleDate(sheduleDate);
}

LocalNotification::LocalNotification(int id, std::string title, std::string text)
    : id(id), title(std::move(title)), text(std::move(text)) {}

DateTime LocalNotification::sheduleDate() const {
    return QuarnelUtils::ConvertUnixTimeMillisToDateTime(unixTimeStamp);
}

void LocalNotification::setSheduleDate(const DateTime& date) {
    unixTimeStamp = QuarnelUtils::ConvertDateTimeToUnixTimeMillis(date);
}

} // namespace zubo
