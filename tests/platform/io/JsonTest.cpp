/*
 * Checks how JSON and plist text is read, what the JSON writer produces, and how broken files are
 * reported. Reading is lenient about content and strict about form: an absent or mistyped value
 * yields the caller's fallback, while malformed text yields no document. The file tests write
 * their assets into a sandbox and compare its `logged` lines.
 */
#include "platform/io/Json.h"
#include "platform/io/JsonWriter.h"
#include "platform/io/Plist.h"
#include "tests/support/SandboxTest.h"

namespace peach {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(Json, AValueOutlivesTheRootThatItCameFrom) {
    // The root is a temporary that dies with this statement, so `list` has to keep the parsed data
    // alive by itself.
    const Json list = Json::parse(R"({"a": {"list": [1, 2, 3]}})")["a"]["list"];
    EXPECT_THAT(list.map([](const Json& element) { return element.asInt(); }), ElementsAre(1, 2, 3));
}

TEST(Json, ReadsEveryFormOfNumber) {
    // The first number is the lowest int, whose magnitude does not fit an int. 4000000000 exceeds
    // an int too, and is read as a double.
    const Json numbers = Json::parse("[-2147483648, 0, -0.25, 1.5E+3, 25e-2, 4000000000, 0.1234567890123456789012]");
    EXPECT_EQ(numbers[0].asInt(), std::numeric_limits<int>::min());
    EXPECT_THAT(numbers.map([](const Json& number) { return number.asDouble(); }),
                ElementsAre(-2147483648.0, 0, -0.25, 1500, 0.25, 4e9, 0.1234567890123456789012));
}

TEST(Json, WhatIsAbsentOrOfTheWrongTypeReadsAsMissing) {
    const Json json = Json::parse(R"({"text": "7", "fraction": 1.5, "huge": 1e60, "list": [true], "null": null})");
    for (const char* name : {"text", "fraction", "huge", "list", "null", "absent"}) {
        EXPECT_EQ(json[name].asInt(-1), -1) << name;
        // Looking further into a missing value gives another missing value, so a chain of lookups
        // needs no checks between its steps.
        EXPECT_FALSE(json[name]["member"][3]) << name;
    }
    // 1e60 is a valid number but lies beyond the range of a float, so the fallback is returned
    // instead of infinity.
    EXPECT_EQ(json["huge"].asFloat(-1), -1);
    EXPECT_EQ(json["fraction"].asString("none"), "none");
    EXPECT_EQ(json.begin(), json.end());
    EXPECT_TRUE(json["list"].members().empty());
}

TEST(Json, HostileTextIsSurvived) {
    // With this many levels, a parser or a destructor that recursed once a level would run out of
    // stack.
    constexpr std::size_t kDepth = 300'000;
    EXPECT_TRUE(Json::parse(std::string(kDepth, '[') + std::string(kDepth, ']')).isArray());
    EXPECT_FALSE(Json::parse(std::string(kDepth, '[')));
    for (const char* text : {"", "{", R"({"a":1,})", R"({"a":1} more)", "\"\\ud800\"", "1e999999999999"}) {
        EXPECT_FALSE(Json::parse(text)) << text;
    }
    // The exponent is 9 above the lowest int, so taking the decimal places off it would overflow
    // an int. The value is simply too small and reads as 0.
    EXPECT_EQ(Json::parse("0.00000000000000000001e-2147483639").asDouble(), 0);
}

TEST(JsonWriter, WritesCompactlyAndEscapesAnyText) {
    // Holds a quote, a backslash, a newline, a control character and a byte that is not UTF-8. How
    // they are escaped is left open, as long as the same bytes are read back.
    const std::string awkward = "a\"\\\n\x01\xff";
    JsonWriter json;
    json.beginObject().member("n", 1).key("list").beginArray().value(true).value(0.5).endArray();
    const std::string text = json.member("text", awkward).endObject().text();

    EXPECT_THAT(text, testing::StartsWith(R"({"n":1,"list":[true,0.5],"text":)"));
    EXPECT_EQ(Json::parse(text)["text"].asString(), awkward);
}

using AssetFiles = SandboxTest;

TEST_F(AssetFiles, APlistHoldsTextsNumbersAndFlags) {
    // Spaces inside a string are kept, even where there is nothing else, a comment may part a key
    // from its value, and a key without a value does not spoil the rest.
    writeAsset("a.plist", R"(<?xml version="1.0"?><plist version="1.0"><dict>
        <key>text</key> <string>Fire &amp; ice </string>
        <key>space</key> <string> </string>
        <key>life</key> <!-- seconds --> <real>0.5</real>
        <key>follow</key> <true/>
        <key>loop</key> <false/>
        <key>dangling</key></dict></plist>)");
    const std::optional<Plist> plist = Plist::load("a.plist");

    ASSERT_TRUE(plist);
    EXPECT_EQ(plist->getString("text"), "Fire & ice ");
    EXPECT_EQ(plist->getString("space"), " ");
    EXPECT_EQ(plist->getFloat("life"), 0.5f);
    EXPECT_EQ(plist->getFloat("text", 2), 2);
    EXPECT_TRUE(plist->getBool("follow"));
    EXPECT_FALSE(plist->getBool("loop", true));
    EXPECT_TRUE(plist->getBool("absent", true));
}

TEST_F(AssetFiles, AMissingOrMalformedFileIsLoggedByName) {
    writeAsset("cut.json", R"({"a": [1)");
    writeAsset("cut.plist", "<plist><dict><key>a</key><str");
    // Garbled inside a text, where the parsers would take the bytes as they are.
    writeAsset("garbled.json", "{\"a\": \"Wu\xc3\x28kong\"}");
    // Offsets count from 0: 33 bytes of markup and the two letters \"Wu\" come before the bad
    // byte, which is therefore at 35.
    writeAsset("garbled.plist", "<plist><dict><key>a</key><string>Wu\xffkong</string></dict></plist>");
    // This byte is valid UTF-8, but XML 1.0 does not allow the character.
    writeAsset("control.plist", "<plist><dict><key>a</key><string>Wu\x1dkong</string></dict></plist>");

    EXPECT_FALSE(Json::load("cut.json"));
    EXPECT_FALSE(Plist::load("cut.plist"));
    EXPECT_FALSE(Json::load("absent.json"));
    EXPECT_FALSE(Json::load("garbled.json"));
    EXPECT_FALSE(Plist::load("garbled.plist"));
    EXPECT_FALSE(Plist::load("control.plist"));
    EXPECT_THAT(logged, ElementsAre(AllOf(HasSubstr("cut.json"), HasSubstr("at byte 8")), HasSubstr("cut.plist"),
                                    HasSubstr("absent.json"), AllOf(HasSubstr("garbled.json"), HasSubstr("at byte 9")),
                                    AllOf(HasSubstr("garbled.plist"), HasSubstr("at byte 35")),
                                    AllOf(HasSubstr("control.plist"), HasSubstr("control character"))));
}

}  // namespace
}  // namespace peach
