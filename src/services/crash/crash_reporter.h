#pragma once
// The crash-reporting service, started with the project's identifier. Chosen at start-up with `use`; the
// desktop one leaves its reports in the data folder.

#include <memory>
#include <string>

namespace zubo {

class CrashReporter {
public:
    virtual ~CrashReporter() = default;
    /// `projectId`: a GUID, 8-4-4-4-12 hexadecimal digits (empty when the deployment has none).
    virtual void start(const std::string& projectId, const std::string& userId,
                       const std::string& userName) = 0;

    static CrashReporter& current();
    static void use(std::shared_ptr<CrashReporter> reporter);
};

} // namespace zubo
