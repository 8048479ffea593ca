// SPDX-License-Identifier: MIT
// The shipped tour checked as data: a wrong key, a broken chain or a gate that forbids the very gesture
// a step asks for would otherwise leave a new player stuck halfway through the tutorial.
#include "base/Paths.h"
#include "engine/Data/AssetCatalogue.h"
#include "engine/Data/JsonRecord.h"
#include "game/Tutorial/SettingsResetTutorialButton.h"
#include "game/Tutorial/TutorialAsset.h"
#include "game/Tutorial/TutorialOffer.h"

#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Every step the game's code asks for by key, and when.
const std::vector<std::string> codeStartedKeys{
    TutorialOffer::firstStep,         // yes to the offer at the end of the house's set-up
    "tutorial_11_city_supermarket",   // back on the city map from a minigame
    "tutorial_20_kitchen_fridgeDrag", // the fridge opens
    "tutorial_21_kitchen_exit",       // the fridge closes
    "tutorial_25_bathroom_bathDrag",  // the bath opens
    "tutorial_26_bathroom_mirror",    // the bath closes
    "tutorial_27_bathroom_exit",      // the skins close
    "tutorial_31_bedroom_chest",      // the clothes close
    "tutorial_32_bedroom_bed",        // the complements close
    "tutorial_33_bedroom_exit",       // the bed closes
    "tutorial_36_home_tvController",  // the television opens
    "tutorial_37_slotEdition",        // the television has closed
    "tutorial_38_surfaceEdition",     // the furniture list closes
    "tutorial_39_profile",            // the coverings close; its chain finishes the tutorial
};

// The targets the game marks, by the name the tour gives them, and the ids each reports: 0 for a tap
// or a press, 1 for a long press.
std::set<int> ReportedIds(const TutorialAsset::Target& target)
{
    const std::string& name = target.name;
    if (name == "pet") {
        return {0};
    }
    if (name.starts_with("slot_")) {
        return {0, 1};
    }
    if (name == "room_home.floor") {
        return {1};
    }
    if (name.starts_with("place_") || name.starts_with("SupermarketMenu.") || name.starts_with("GameMenu.")) {
        return {0};
    }
    return {};
}

TutorialObjectType KindOf(const std::string& name)
{
    return name.starts_with("SupermarketMenu.") || name.starts_with("GameMenu.")
               ? TutorialObjectType::Interface
               : TutorialObjectType::World;
}

engine::Json Table(const std::string& table, const std::string& code)
{
    std::ifstream in(engine::Paths::AssetsDirectory() / "Localization" / (table + "." + code + ".json"));
    return engine::Json::parse(in, nullptr, false);
}

class ShippedTourTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::AssetCatalogue catalogue(engine::Paths::AssetsDirectory());
        engine::Result<std::vector<engine::Asset>> assets = catalogue.LoadNow("TutorialAsset");
        ASSERT_TRUE(assets) << assets.error();
        for (const engine::Asset& asset : assets.value()) {
            TutorialAsset step;
            const engine::ReadReport report = engine::JsonRecord::FromJson(asset.document, step);
            EXPECT_TRUE(report.clean())
                << asset.name << ": " << fmt::format("{}", fmt::join(report.wrongFields, ", "));
            step.name = asset.name;
            EXPECT_TRUE(steps.emplace(step.name, step).second) << asset.name << " twice";
        }
    }

    std::map<std::string, TutorialAsset> steps;
};

TEST_F(ShippedTourTest, EveryStepIsReachedByKeyOrByAChainWithoutCyclesAndEveryLinkExists)
{
    std::set<std::string> reached;
    for (const std::string& key : codeStartedKeys) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(steps.contains(key)) << "the code asks for a step the tour does not have";
        std::set<std::string> chain;
        for (std::string at = key; !at.empty(); at = steps.at(at).nextStep) {
            ASSERT_TRUE(steps.contains(at)) << "a chain leads to the missing step " << at;
            ASSERT_TRUE(chain.insert(at).second) << "the chain comes back to " << at;
            reached.insert(at);
        }
    }
    for (const auto& [name, step] : steps) {
        EXPECT_TRUE(reached.contains(name)) << name << " is never shown";
    }
}

TEST_F(ShippedTourTest, EveryStepCanEndAndItsGatesAllowTheGestureItAsksFor)
{
    std::map<std::string, std::string> stepOfTarget;
    for (const auto& [name, step] : steps) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(step.isSingleButton || step.drag != TutorialDrag::None || !step.targets.empty())
            << "nothing ends the step";
        EXPECT_GE(step.delayTime, 0.0f);
        EXPECT_GE(step.transitionTime, 0.0f);
        // Room changes and the map go through the house, which ignores free swipes during the tour.
        EXPECT_EQ(step.sendDragToScene, step.drag != TutorialDrag::None);
        for (const TutorialAsset::Target& target : step.targets) {
            SCOPED_TRACE(target.name);
            const std::set<int> ids = ReportedIds(target);
            ASSERT_FALSE(ids.empty()) << "no code marks such a target";
            EXPECT_TRUE(ids.contains(step.objectId)) << "the target never reports the step's id";
            EXPECT_EQ(target.type, KindOf(target.name));
            if (target.type == TutorialObjectType::World && !step.isSingleButton) {
                // The house routes taps and long presses on the scene through the gates. A step with its
                // own button may light a target only to show it.
                EXPECT_TRUE(step.objectId == 0 ? step.allowTap : step.allowPress)
                    << "the gate forbids the gesture";
            }
            const auto [entry, first] = stepOfTarget.emplace(target.name, name);
            EXPECT_TRUE(first) << "also a target of " << entry->second << ": a target serves one step";
        }
    }
}

TEST_F(ShippedTourTest, EveryTextExistsInEveryLanguage)
{
    std::vector<std::string> tutorialKeys{"button_continue", "button_reset_tutorial"};
    for (const auto& [name, step] : steps) {
        tutorialKeys.push_back(name);
    }
    for (const char* code : {"en", "es"}) {
        SCOPED_TRACE(code);
        const engine::Json tutorial = Table("Tutorial", code);
        const engine::Json message = Table("Message", code);
        ASSERT_TRUE(tutorial.is_object());
        ASSERT_TRUE(message.is_object());
        for (const std::string& key : tutorialKeys) {
            EXPECT_TRUE(tutorial.contains(key) && tutorial[key].is_string() &&
                        !tutorial[key].get<std::string>().empty())
                << key;
        }
        EXPECT_EQ(tutorial.size(), tutorialKeys.size()) << "a text of no step";
        for (const char* key : {TutorialOffer::message, SettingsResetTutorialButton::message}) {
            EXPECT_TRUE(message.contains(key)) << key;
        }
    }
}

} // namespace
