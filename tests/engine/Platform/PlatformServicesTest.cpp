// SPDX-License-Identifier: MIT
#include "engine/Platform/PlatformServices.h"

#include "base/LogCapture.h"
#include "engine/Data/AssetCatalogue.h"
#include "engine/Data/StringTables.h"
#include "engine/Net/HttpClient.h"
#include "engine/Platform/CloudServices.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace engine {
namespace {

TEST(PlatformServices, OnePollPerFrameDeliversEveryDefaultServicesCompletions)
{
    LogCapture log;
    bool cloud = false, tables = false, assets = false, http = false;
    // The callbacks set a flag and ignore the result they are given, so a service that reports
    // failure counts as having completed.
    CloudServices::Default().Initialize("development", [&](Status) { cloud = true; });
    StringTables::Default().Initialize("en", [&](Status) { tables = true; });
    AssetCatalogue::Default().LoadAll("NoSuchLabel", [&](Result<std::vector<Asset>>) { assets = true; });
    HttpClient::Default().Get("http://127.0.0.1:1/", {}, [&](HttpResponse) { http = true; });
    // The limit turns a lost completion into a failed check instead of an endless loop, and a
    // steady clock is not affected by changes to the system time.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!(cloud && tables && assets && http) && std::chrono::steady_clock::now() < deadline) {
        // This is the sole call that drives the services here; none of them is polled separately.
        PlatformServices::Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(cloud);
    EXPECT_TRUE(tables);
    EXPECT_TRUE(assets);
    EXPECT_TRUE(http);
}

} // namespace
} // namespace engine
