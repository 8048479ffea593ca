// SPDX-License-Identifier: MIT
#include "framework/Management/Settings/SettingsData.h"

#include "base/LogCapture.h"

#include <gtest/gtest.h>

namespace Orvalis {
namespace {

// Checks the text form of SettingsData: what ToText writes, what Parse reads back and when Parse
// fails. The second argument of Parse supplies the values of fields that the text lacks or holds
// in the wrong type, so the tests pass known defaults and compare whole records. ExpectSame does
// that comparison field by field with non-fatal checks, so one run reports all differing fields. A
// field added to SettingsData must be added there too, or a difference in it goes unnoticed.
void ExpectSame(const SettingsData& actual, const SettingsData& expected)
{
    EXPECT_EQ(actual.locale, expected.locale);
    EXPECT_EQ(actual.quality, expected.quality);
    EXPECT_FLOAT_EQ(actual.interfaceScale, expected.interfaceScale);
    EXPECT_EQ(actual.masterVolume, expected.masterVolume);
    EXPECT_EQ(actual.musicVolume, expected.musicVolume);
    EXPECT_EQ(actual.ambientVolume, expected.ambientVolume);
    EXPECT_EQ(actual.sfxVolume, expected.sfxVolume);
}

TEST(SettingsData, WritesEveryFieldByNameInOrder)
{
    SettingsData data = SettingsData::Defaults(1, 2);
    data.interfaceScale = 1.2f;
    data.sfxVolume = 35;
    EXPECT_EQ(data.ToText(), R"({"locale":1,"quality":2,"interfaceScale":1.2,"masterVolume":100,)"
                             R"("musicVolume":100,"ambientVolume":100,"sfxVolume":35})");
    // The fallback is a plain SettingsData rather than data, so the values that differ from it can
    // only have come from the text.
    engine::Result<SettingsData> back = SettingsData::Parse(data.ToText(), SettingsData{});
    ASSERT_TRUE(back);
    ExpectSame(*back, data);
}

TEST(SettingsData, MissingOrWrongFieldsReadAsTheDefaults)
{
    const SettingsData defaults = SettingsData::Defaults(1, 2);
    struct Case {
        const char* text;
        SettingsData expected;
    };
    SettingsData onlyMusic = defaults;
    onlyMusic.musicVolume = 20;
    SettingsData zeroAmbient = defaults;
    zeroAmbient.ambientVolume = 0;
    zeroAmbient.interfaceScale = 1.4f;
    const Case cases[] = {
        {"{}", defaults},
        {R"({"musicVolume":20})", onlyMusic},
        {R"({"musicVolume":20,"interfaceScale":"big","sfxVolume":null,"quality":1.5})", onlyMusic},
        {R"({"ambientVolume":0,"interfaceScale":1.4,"unknown":3})", zeroAmbient},
    };
    // The capture has to exist before the loop, since the message it looks for is logged inside
    // Parse.
    engine::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        engine::Result<SettingsData> read = SettingsData::Parse(c.text, defaults);
        ASSERT_TRUE(read);
        ExpectSame(*read, c.expected);
    }
    // The names come in the order of the fields, not of the text, which has interfaceScale,
    // sfxVolume and then quality.
    EXPECT_TRUE(log.Contains("SettingsData: kept the defaults of fields of the wrong type: quality, "
                             "interfaceScale, sfxVolume"));
}

TEST(SettingsData, TextThatIsNoObjectFails)
{
    for (const char* text : {"", "not json", "[1,2]", "7", R"({"locale":)"}) {
        EXPECT_FALSE(SettingsData::Parse(text, SettingsData{})) << text;
    }
}

TEST(SettingsData, OutOfRangeValuesAreReadAsStored)
{
    // Clamping is the setters' job, so a stored 150 reaches them as 150.
    engine::Result<SettingsData> read =
        SettingsData::Parse(R"({"masterVolume":150,"locale":-3})", SettingsData{});
    ASSERT_TRUE(read);
    EXPECT_EQ(read->masterVolume, 150);
    EXPECT_EQ(read->locale, -3);
}

} // namespace
} // namespace Orvalis
