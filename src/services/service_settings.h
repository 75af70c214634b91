#pragma once
// The deployment's settings of the platform services, from content/services.json: the links the game opens
// and shares, the analytics keys and the crash-reporting project. A value we do not have is empty, and
// whatever would use it (a button, a link in a text) leaves it out.

#include <map>
#include <string>

namespace zubo {

struct ServiceSettings {
    std::map<std::string, std::string, std::less<>> links;
    std::string analyticsAndroidKey, analyticsIosKey, analyticsWinPhoneKey;
    std::string crashProjectId;

    /// The link by name ("storeShort"), empty when it is not set.
    std::string link(std::string_view name) const;

    /// Read from the current world's content on first use; empty settings without content.
    static const ServiceSettings& get();
    static constexpr const char* FILE = "services.json";
};

} // namespace zubo
