// SPDX-License-Identifier: MIT
// The avatar catalogue and its picker, on a real pibo-backend: which avatar a name shows, and choosing
// one from the grid.
#include "framework/Management/Avatar/AvatarManager.h"

#include "engine/Net/HttpClient.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "framework/Management/User/UserManager.h"
#include "framework/Menu/LoadingMenuTemplate.h"
#include "framework/Menu/NotificationMenu.h"
#include "framework/Menu/NotificationMenuTemplate.h"
#include "framework/Menu/User/UserUpdateAvatarMenu.h"
#include "framework/Menu/User/UserUpdateAvatarMenuElement.h"
#include "framework/Menu/User/UserUpdateAvatarMenuTemplate.h"
#include "tests/framework/Management/Achievement/AchievementMenuFixture.h"

#include "base/LogCapture.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

namespace Orvalis::test {
namespace {

// Longer than the backend takes, so choosing it is refused.
const std::string tooLong = "av_z" + std::string(130, 'z');

// Adds a small avatar catalogue, written to disk once per suite, to the menu fixture. A test calls
// StartAvatars first and then, if it needs the grid, OpenPicker and Choose.
class AvatarTest : public AchievementMenuFixture {
protected:
    static void SetUpTestSuite()
    {
        // This function hides the base's of the same name, so GoogleTest calls only this one, and
        // the shared backend and achievements have to be set up explicitly.
        AchievementFixture::SetUpTestSuite();
        const char* base = std::getenv("XDG_DATA_HOME");
        const std::filesystem::path folder =
            std::filesystem::path(base != nullptr ? base : "/tmp") / "avatar-assets";
        // Clears files left by an earlier run, which the catalogue would otherwise read as extra
        // avatars and shift the cell numbers.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // In path order: locked, free, locked, free and refused by the backend.
        const std::vector<std::pair<std::string, std::string>> avatars = {
            {"av_a", "ach_a_five"}, {"av_b", ""}, {"av_c", "ach_c_one"}, {tooLong, ""}};
        for (const auto& [name, achievement] : avatars) {
            // An empty achievement means the avatar has no lock. The stream is a temporary, so
            // each file is written and closed at the end of its statement, before the catalogue is
            // built.
            std::ofstream(folder / (name + ".json"))
                << R"({"labels": ["AvatarAsset"], "icon": "Icons/Avatar/)" << name << R"(", "achievement": ")"
                << achievement << "\"}\n";
        }
        avatarAssets = std::make_unique<engine::AssetCatalogue>(folder);
    }
    static void TearDownTestSuite()
    {
        // Released in the reverse order of set-up, before the base takes down what it shares.
        avatarAssets.reset();
        AchievementFixture::TearDownTestSuite();
    }

    // A signed-in player with the test achievements, ach_c_one completed when asked, and the avatars.
    void StartAvatars(const std::string& tag, bool completeC, engine::AssetCatalogue* catalogue = nullptr)
    {
        SignIn(tag);
        if (completeC) {
            // The value must reach the backend before Start reads it; with a maximum of 1 it
            // completes the achievement and so unlocks av_c.
            BackendSet("ach_c_one", 1);
        }
        // The achievements start first, because whether an avatar is locked depends on them.
        ASSERT_TRUE(Start().success);
        engine::AssetCatalogue& source = catalogue != nullptr ? *catalogue : *avatarAssets;
        AvatarManager::instance()->catalogue(source);
        std::optional<InitializationResponse> answer;
        AvatarManager::instance()->Initialize([&](InitializationResponse response) { answer = response; });
        ASSERT_TRUE(PumpUntil([&] {
            // The catalogue is polled inside the wait so that its pending load can finish and the
            // answer can arrive.
            source.Poll();
            return answer.has_value();
        }));
        ASSERT_TRUE(answer->success);
    }

    // The picker with the busy overlay and the notifications it needs, open.
    UserUpdateAvatarMenu* OpenPicker()
    {
        BuildLoadingMenu(MenuCanvas());
        notifications = BuildNotificationMenu(MenuCanvas());
        UserUpdateAvatarMenu* picker = BuildUserUpdateAvatarMenu(MenuCanvas());
        picker->Open();
        // One frame more than the 0.25 s fade needs, so the picker is fully open when it is
        // returned.
        Step(5);
        return picker;
    }

    // Taps the cell and waits until the backend's answer has been handled and the overlay is gone.
    void Choose(UserUpdateAvatarMenu& picker, std::size_t cell)
    {
        // Uses at(), so a wrong cell number throws instead of reading past the end of the grid.
        picker.elements().at(cell)->selectButton()->onClick().Invoke();
        Step(5);
        // The frames stepped before this give the request time to start; without them the count
        // could still be zero and the wait would end too early. For a locked cell nothing is in
        // flight and it returns at once.
        PumpUntil([] { return engine::HttpClient::Default().inFlight() == 0; });
        Step(6);
    }

    // Reduces the grid to one word or two per cell, such as "free selected", so that a single
    // comparison covers every lock and the place of the mark.
    static std::vector<std::string> Marks(UserUpdateAvatarMenu& picker)
    {
        std::vector<std::string> marks;
        for (UserUpdateAvatarMenuElement* cell : picker.elements()) {
            marks.push_back(std::string(cell->lockedIndicator()->activeSelf() ? "locked" : "free") +
                            (cell->selectedIndicator()->activeSelf() ? " selected" : ""));
        }
        return marks;
    }

    static inline std::unique_ptr<engine::AssetCatalogue> avatarAssets;
    // Null until OpenPicker has run, so only tests that open the picker may use it.
    NotificationMenu* notifications = nullptr;
};

// The first part uses the suite's four avatars with nothing completed; the second repeats the
// start with a catalogue that has no free avatar to fall back on.
TEST_F(AvatarTest, GetNamesAnAvatarEvenLockedElseTheFirstUnlockedElseNone)
{
    StartAvatars("avatarget", false);
    const AvatarManager& manager = *AvatarManager::instance();
    // Locked avatars are listed too: two of the four are locked for this player.
    ASSERT_EQ(manager.avatars().Get().size(), 4u);
    EXPECT_EQ(manager.avatars().Get()[0].name, "av_a") << "catalogue order";

    struct Case {
        std::string name;
        std::string shown;
    };
    // av_a and av_c are returned although locked. The other three names match nothing, "AV_A"
    // because case counts, and fall back to av_b, the first without a lock.
    for (const Case& c : {Case{"av_a", "av_a"}, Case{"av_c", "av_c"}, Case{"", "av_b"},
                          Case{"av_missing", "av_b"}, Case{"AV_A", "av_b"}}) {
        const AvatarData* avatar = manager.Get(c.name);
        ASSERT_NE(avatar, nullptr) << c.name;
        EXPECT_EQ(avatar->name, c.shown) << c.name;
    }
    EXPECT_EQ(manager.Get("av_a")->icon, "Icons/Avatar/av_a");

    // A catalogue whose every avatar is locked shows nothing for an unknown name.
    const std::filesystem::path folder =
        std::filesystem::path(std::getenv("XDG_DATA_HOME")) / "locked-avatars";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "av_only.json")
        << R"({"labels": ["AvatarAsset"], "icon": "x", "achievement": "ach_b_ten"})";
    engine::AssetCatalogue locked(folder);
    // A second account and a second Initialize within one test: the manager must now answer from
    // the new catalogue and no longer offer av_b.
    StartAvatars("avatarlocked", false, &locked);
    // The only avatar needs ach_b_ten, which this new account has not completed, so there is no
    // unlocked one to return.
    EXPECT_EQ(AvatarManager::instance()->Get("av_missing"), nullptr);
    EXPECT_EQ(AvatarManager::instance()->Get("av_only")->name, "av_only");
}

TEST_F(AvatarTest, ThePickerSendsAFreeChoiceAndMovesTheMarkButIgnoresALockedOne)
{
    StartAvatars("avatarpick", true);
    std::vector<std::string> raised;
    // Records the avatar at every user update, so an empty list proves that a tap changed nothing.
    engine::Subscription updates =
        UserManager::onUserUpdated.Add([&](const UserData& user) { raised.push_back(user.avatar); });
    UserUpdateAvatarMenu* picker = OpenPicker();
    // av_c is free because its achievement was completed before the start. No cell is marked,
    // since a new account's avatar is still empty.
    EXPECT_EQ(Marks(*picker), (std::vector<std::string>{"locked", "free", "free", "free"}));
    EXPECT_EQ(picker->elements()[1]->avatarImage()->sprite(), "Icons/Avatar/av_b");

    Choose(*picker, 0); // locked: nothing is sent, no overlay
    EXPECT_TRUE(raised.empty());
    EXPECT_EQ(UserManager::instance()->data()->avatar, "");

    Choose(*picker, 2);
    // The update carries the new name, and the mark then moves to the third cell without the
    // picker closing.
    EXPECT_EQ(raised, std::vector<std::string>{"av_c"});
    EXPECT_TRUE(picker->isOpen());
    EXPECT_EQ(Marks(*picker), (std::vector<std::string>{"locked", "free", "free selected", "free"}));

    // The same avatar again still goes to the backend and rebuilds the grid.
    UserUpdateAvatarMenuElement* before = picker->elements()[2];
    Choose(*picker, 2);
    EXPECT_EQ(raised, (std::vector<std::string>{"av_c", "av_c"}));
    // Only the addresses are compared; the old cell may be gone after the rebuild and must not be
    // read through.
    EXPECT_NE(picker->elements()[2], before);

    // The backend keeps it: the next sign-in reads it back.
    std::optional<bool> signedIn;
    // A new login replaces the local user data with the backend's answer, so av_c below can no
    // longer be a leftover of the choice made in the picker.
    UserManager::instance()->Login(email, "Secret123", false,
                                   [&](Request::Response r) { signedIn = r.success; });
    ASSERT_TRUE(PumpUntil([&] { return signedIn.has_value(); }));
    EXPECT_EQ(UserManager::instance()->data()->avatar, "av_c");
}

TEST_F(AvatarTest, ARefusedChoiceShowsItsKeyAndChangesNothing)
{
    StartAvatars("avatarrefused", false);
    UserUpdateAvatarMenu* picker = OpenPicker();
    // An accepted choice comes first, so that "unchanged" means av_b and not merely the empty
    // avatar of a new account.
    Choose(*picker, 1);
    ASSERT_EQ(UserManager::instance()->data()->avatar, "av_b");

    // The fourth cell is not locked, so the choice is really sent; its name of 4 + 130 = 134
    // characters is what the backend refuses.
    Choose(*picker, 3);
    EXPECT_EQ(UserManager::instance()->data()->avatar, "av_b");
    // The mark stays on av_b, and av_c is locked here because its achievement was not completed
    // for this player.
    EXPECT_EQ(Marks(*picker), (std::vector<std::string>{"locked", "free selected", "locked", "free"}));
    EXPECT_TRUE(notifications->isOpen());
    EXPECT_EQ(notifications->messageText()->text(),
              LocalizationManager::instance()->Translate("Notification", "error_request"));
}

// Runs on the shipped assets instead of the test's own, and so catches mistakes in the data: a
// missing or repeated picture, or a lock that names no achievement.
TEST_F(AvatarTest, TheShippedAvatarsEachHaveTheirOwnPictureAndResolvableLocks)
{
    // Created before the services start, so that messages about unknown achievements logged while
    // the avatars load are caught.
    engine::LogCapture log;
    // No backend values: the checks on locks below describe a player who has not completed
    // anything.
    StartShipped("avatarshipped", {});
    AvatarManager::instance()->catalogue(engine::AssetCatalogue::Default());
    std::optional<InitializationResponse> answer;
    AvatarManager::instance()->Initialize([&](InitializationResponse response) { answer = response; });
    ASSERT_TRUE(PumpUntil([&] {
        engine::AssetCatalogue::Default().Poll();
        return answer.has_value();
    }));
    ASSERT_TRUE(answer->success);

    const std::vector<AvatarData>& avatars = AvatarManager::instance()->avatars().Get();
    ASSERT_GE(avatars.size(), 2u);
    std::set<std::string> icons;
    for (const AvatarData& avatar : avatars) {
        // The icon is stored as a path below the assets folder without its extension, so both are
        // added before looking for the file.
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(std::getenv("PIBO_SOURCE_DIR")) / "assets" /
                                            (avatar.icon + ".png")))
            << avatar.name;
        // Inserting into a set reports false for a value it already holds, which exposes the
        // second avatar using the same picture.
        EXPECT_TRUE(icons.insert(avatar.icon).second) << avatar.name << " shares its picture";
    }
    EXPECT_FALSE(log.Contains("which does not exist")) << "every lock names a shipped achievement";
    // A new player has a picture to show, and something left to unlock.
    EXPECT_TRUE(avatars.front().IsUnlocked());
    EXPECT_TRUE(
        std::any_of(avatars.begin(), avatars.end(), [](const AvatarData& a) { return !a.IsUnlocked(); }));
}

} // namespace
} // namespace Orvalis::test
