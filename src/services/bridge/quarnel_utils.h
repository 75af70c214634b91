#pragma once
// Date and JSON helpers of the publisher bridge.

#include "engine/base/codec.h"
#include "engine/content/json.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zubo {

/// A calendar time as the platform hands it over: local, universal, or of unspecified kind (read as local).
struct DateTime {
    enum class Kind { Unspecified, Utc, Local };
    int year = 1970, month = 1, day = 1; ///< month 1..12
    int hour = 0, minute = 0, second = 0, millisecond = 0;
    Kind kind = Kind::Unspecified;
    bool operator==(const DateTime&) const = default;
};

class QuarnelUtils {
public:
    /// Milliseconds since 1970-01-01 00:00 UTC.
    static int64_t ConvertDateTimeToUnixTimeMillis(const DateTime& dateTime);
    /// That many milliseconds after 1970-01-01 00:00 UTC, in local time.
    static DateTime ConvertUnixTimeMillisToDateTime(int64_t unixTimestampMS);

    /// Carries an array through the record writer, which writes only records.
    template <class T> struct Wrapper {
        std::vector<T> array;
        static void describe(engine::StructFields<Wrapper>& f) { f("array", &Wrapper::array); }
    };

    /// The bare JSON array of the elements.
    template <class T> static std::string ArrayToJSON(const std::vector<T>& array) {
        engine::PlainSaveContext context;
        std::string json = engine::toJson(engine::Codec<Wrapper<T>>::write(Wrapper<T>{array}, context));
        size_t from = json.find(':') + 1;
        return json.substr(from, json.rfind('}') - from);
    }

    /// The elements of a JSON array written by ArrayToJSON; none when the text is not one.
    template <class T> static std::vector<T> JSONToArray(const std::string& json) {
        Wrapper<T> wrapper;
        auto value = engine::parseJson("{ \"array\": " + json + "}");
        if (!value) return {};
        IgnoringContext context;
        engine::Codec<Wrapper<T>>::read(*value, wrapper, context);
        return wrapper.array;
    }

private:
    struct IgnoringContext : engine::LoadContext {
        void error(std::string) override {}
        void link(std::function<void()> step) override { step(); }
        engine::Object* findObject(std::string_view) override { return nullptr; }
        engine::Reflected* loadAsset(std::string_view, const engine::Type&) override { return nullptr; }
    };
};

} // namespace zubo
