/*
 * Writes values to JSON text, parses the text back and compares the two, then feeds the parser
 * extremely deep nesting to see that it answers with an error and a position.
 */
#include "engine/content/json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace engine;

TEST(Json, WritesCompactlyInTheGivenOrderWithEscapesAndFloatsThatReadBackEqual) {
    // The comparison below is exact, so the text needs enough digits for each double: 0.1 and
    // double(0.1f) differ from about the ninth decimal and must stay apart.
    const double floats[] = {0.1, 1.0 / 3, 1e-300, -2.5e17, double(0.1f), 123456789.125};
    ValueList list;
    for (double d : floats)
        list.emplace_back(d);
    Value v(ValueMembers{{"z", "tab\\there\"\n\x01"},
                         {"a", std::move(list)},
                         {"broken", std::nan("")},
                         {"endless", -std::numeric_limits<double>::infinity()}});
    std::string text = toJson(v);
    // Escapes count as written: the backslash takes 2 characters and the control character 6,
    // which brings the first member with its comma to 28.
    EXPECT_EQ(text.substr(0, 28), R"({"z":"tab\\there\"\n\u0001",)");
    auto back = parseJson(text);
    ASSERT_TRUE(back) << text;
    ASSERT_EQ(back->asMembers().size(), 4u);
    EXPECT_EQ(back->asMembers()[0].first, "z");
    EXPECT_EQ(back->asMembers()[0].second.asString(), "tab\\there\"\n\x01");
    for (size_t i = 0; i < std::size(floats); ++i)
        EXPECT_EQ(back->asMembers()[1].second.asList()[i].asNumber(), floats[i]) << i;
    EXPECT_EQ(back->asMembers()[2].second.asNumber(), 0);
    EXPECT_EQ(back->asMembers()[3].second.asNumber(), 0);
}

TEST(Json, TextNestedTooDeeplyIsAnErrorWithItsPlaceNotACrash) {
    std::string deep = "{\"a\":\n" + std::string(1000000, '[') + std::string(1000000, ']') + "}";
    std::string error;
    EXPECT_FALSE(parseJson(deep, &error));
    EXPECT_NE(error.find("line 2, column 256"), std::string::npos) << error;
    EXPECT_NE(error.find("nested deeper"), std::string::npos) << error;

    // Brackets inside strings and comments do not count, and ordinary depth reads.
    std::string many(300, '[');
    std::string fine = "// " + many + "\n/* " + many + " */\n[\"" + many + "\", " + std::string(200, '[') +
                       std::string(200, ']') + "]";
    auto v = parseJson(fine, &error);
    ASSERT_TRUE(v) << error;
    EXPECT_EQ(v->asList()[0].asString(), many);
}

} // namespace
