// SPDX-License-Identifier: MIT
#include "server/RefusalKeys.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace backend {
namespace {

// The game shows every refusal by its key from the "Notification" table, so each key the server can
// send needs a text in every language.
TEST(NotificationTables, HoldATextForEveryRefusalKey)
{
    const char* source = std::getenv("PIBO_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    for (const char* locale : {"en", "es"}) {
        std::filesystem::path file = std::filesystem::path(source) / "assets" / "Localization" /
                                     (std::string("Notification.") + locale + ".json");
        std::ifstream in(file);
        nlohmann::ordered_json table = nlohmann::ordered_json::parse(in, nullptr, false);
        ASSERT_TRUE(table.is_object()) << file;
        std::string previous;
        for (const auto& [key, text] : table.items()) {
            EXPECT_TRUE(text.is_string() && !text.get<std::string>().empty()) << locale << " " << key;
            EXPECT_LT(previous, key) << locale << ": keys are kept sorted";
            previous = key;
        }
        for (std::string_view key : refusalKeys) {
            EXPECT_TRUE(table.contains(std::string(key))) << locale << " lacks " << key;
        }
    }
}

} // namespace
} // namespace backend
