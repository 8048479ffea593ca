// SPDX-License-Identifier: MIT
#include "framework/Management/Application/ApplicationData.h"

#include "base/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace Orvalis {
namespace {

// PIBO_SOURCE_DIR must be set when the test runs, since a path cannot be built from the null that
// getenv gives for an unset variable.
std::filesystem::path ShippedAsset()
{
    return std::filesystem::path(std::getenv("PIBO_SOURCE_DIR")) / "assets" / "Application" /
           "ApplicationAsset.json";
}

TEST(ApplicationData, PicksTheFirstStorePageOfTheRunningPlatform)
{
    ApplicationAsset asset;
    // Android is listed twice, with another platform between, so the result shows that the earlier
    // entry wins.
    asset.storeUrls = {{"Android", "first"}, {"Linux", "linux"}, {"Android", "second"}};
    struct Case {
        const char* platform;
        const char* storeUrl;
    };
    // A platform with no entry gets an empty address and not that of another platform.
    for (const Case& c : {Case{"Android", "first"}, Case{"Linux", "linux"}, Case{"IPhonePlayer", ""}}) {
        EXPECT_EQ(ApplicationData(asset, c.platform).storeUrl, c.storeUrl) << c.platform;
    }
}

TEST(ApplicationData, EnvironmentNameIsTheLowerCaseMemberName)
{
    EXPECT_EQ(EnvironmentName(ApplicationEnvironment::Production), "production");
    EXPECT_EQ(EnvironmentName(ApplicationEnvironment::Development), "development");
}

TEST(ApplicationAsset, ShippedRecordReadsWithoutWrongFields)
{
    // The capture has to exist before the load, because the complaint about wrong fields is logged
    // while the record is read.
    engine::LogCapture log;
    const engine::Result<ApplicationAsset> asset = ApplicationAsset::Load(ShippedAsset());
    ASSERT_TRUE(asset) << asset.error();
    EXPECT_TRUE(log.lines().empty());
    EXPECT_FALSE(asset->supportUrl.empty());
    // The bounds may be equal, which fixes the scale, but they must not be reversed.
    EXPECT_LE(asset->minInterfaceScale, asset->maxInterfaceScale);
    const ApplicationData data(*asset, "Android");
    EXPECT_FALSE(data.storeUrl.empty());
}

TEST(ApplicationAsset, MissingScaleBoundsKeepTheirDefaultsAndBadFilesFail)
{
    const std::filesystem::path folder =
        std::filesystem::path(std::getenv("XDG_DATA_HOME")) / "application-asset";
    std::filesystem::create_directories(folder);
    // The number in gameUrl is of the wrong type: it is logged and the field stays empty, while
    // the rest of the record still loads. The stream is a temporary, so the file is closed and
    // written out before it is read.
    std::ofstream(folder / "partial.json") << R"({"environment": "Development", "gameUrl": 3})";
    std::ofstream(folder / "broken.json") << "not json";

    engine::LogCapture log;
    const engine::Result<ApplicationAsset> partial = ApplicationAsset::Load(folder / "partial.json");
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->environment, ApplicationEnvironment::Development);
    EXPECT_EQ(partial->gameUrl, "");
    EXPECT_FLOAT_EQ(partial->minInterfaceScale, 1.0f);
    EXPECT_FLOAT_EQ(partial->maxInterfaceScale, 1.5f);
    EXPECT_TRUE(log.Contains("ApplicationAsset: partial.json has wrong fields"));

    // Text that is not JSON and a file that does not exist both fail the load, unlike a single
    // wrong field.
    EXPECT_FALSE(ApplicationAsset::Load(folder / "broken.json"));
    EXPECT_FALSE(ApplicationAsset::Load(folder / "absent.json"));
}

} // namespace
} // namespace Orvalis
