// SPDX-License-Identifier: MIT
#include "framework/Management/Localization/LocalizationManager.h"

#include "base/LogCapture.h"
#include "engine/App/Application.h"
#include "engine/Data/StringTables.h"
#include "engine/Platform/Culture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>

namespace Orvalis {
namespace {

// Runs the localization service over string tables that finish loading a few frames after the
// request. The fixture's helper hands the tables to the service, starts it and then polls and
// steps frames until it answers. One test loads the shipped tables and looks up the dialog texts
// in each language; the other uses a folder that cannot be loaded and expects a failure answer.
class LocalizationManagerTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Application::Reset(); }
    void TearDown() override
    {
        engine::Application::Reset();
        // The culture is process-wide and a test changes it, so it is put back for the tests that
        // follow.
        engine::Culture::SetCurrent(engine::Culture::FromName("en-US"));
    }

    // Initializes over `tables`, polling them once per frame, and returns the answer if one came.
    std::optional<InitializationResponse> InitializeOver(engine::StringTables& tables, int frames)
    {
        std::optional<InitializationResponse> answer;
        LocalizationManager* service = LocalizationManager::instance();
        // The tables must be in place before Initialize, which starts loading from them.
        service->tables(tables);
        service->Initialize([&answer](InitializationResponse response) { answer = response; });
        EXPECT_FALSE(answer) << "the tables load on a later frame, never inside Initialize";
        // Ends at the first answer. If none comes within the given frames, the result stays empty
        // and the caller's assertion reports it.
        for (int i = 0; i < frames && !answer; ++i) {
            tables.Poll();
            engine::Application::StepFrame(1.0f / 30.0f);
        }
        return answer;
    }

    static std::filesystem::path ShippedTables()
    {
        // PIBO_SOURCE_DIR must be set in the environment, since a path cannot be built from a null
        // pointer.
        return std::filesystem::path(std::getenv("PIBO_SOURCE_DIR")) / "assets" / "Localization";
    }
};

TEST_F(LocalizationManagerTest, MessageTableHasEveryKeyTheDialogsUseInEveryLanguage)
{
    engine::StringTables tables(ShippedTables());
    // Before initialization no language is selected, shown as -1, and the list of languages is
    // empty.
    ASSERT_EQ(LocalizationManager::instance()->locale(), -1);
    EXPECT_EQ(LocalizationManager::instance()->locales(), std::vector<std::string>{});
    // Set before initialization, which picks the language from the culture. The region does not
    // have to match: es-MX selects the general Spanish table.
    engine::Culture::SetCurrent(engine::Culture::FromName("es-MX"));
    const std::optional<InitializationResponse> answer = InitializeOver(tables, 3);
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->success);
    EXPECT_EQ(answer->error, "error");

    LocalizationManager* service = LocalizationManager::instance();
    const std::vector<std::string> names = service->locales();
    ASSERT_EQ(names.size(), 2u);
    // The cast is sound only once a language is selected; -1 would become a huge index.
    EXPECT_EQ(names[static_cast<std::size_t>(service->locale())], "Español");
    EXPECT_EQ(service->Translate("Message", "dialogue_exit"), "¿Quieres salir del juego?");

    const char* keys[] = {"error",         "error_maintenance", "dialogue_version", "dialogue_exit",
                          "button_accept", "button_yes",        "button_no"};
    for (int index = 0; index < static_cast<int>(names.size()); ++index) {
        // Switching takes effect at once, with no frame needed before the next lookup.
        service->locale(index);
        for (const char* key : keys) {
            const std::string text = service->Translate("Message", key);
            EXPECT_FALSE(text.empty()) << names[static_cast<std::size_t>(index)] << ' ' << key;
            // A missing key gives a placeholder text instead of an empty one, so the check for
            // empty text would not notice it.
            EXPECT_NE(text, engine::StringTables::MissingEntryText("Message", key))
                << names[static_cast<std::size_t>(index)] << ' ' << key;
        }
    }
}

TEST_F(LocalizationManagerTest, AnswersFailureWhenTheTablesCannotLoad)
{
    const std::filesystem::path folder = std::filesystem::path(std::getenv("XDG_DATA_HOME")) / "no-locales";
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // tables read it.
    std::ofstream(folder / "Message.en.json") << R"({"error": "x"})";
    engine::StringTables tables(folder);

    engine::LogCapture log;
    const std::optional<InitializationResponse> answer = InitializeOver(tables, 3);

    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->success);
    // The same text as in a successful answer, so callers have to look at the success flag.
    EXPECT_EQ(answer->error, "error");
    // A failed load selects no language.
    EXPECT_EQ(LocalizationManager::instance()->locale(), -1);
}

} // namespace
} // namespace Orvalis
