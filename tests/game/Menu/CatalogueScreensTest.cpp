// SPDX-License-Identifier: MIT
// The catalogue screens over the house built from the shipped catalogue, for a player whose game a real
// pibo-backend stores: what each lists, what choosing an owned or a bought item does to the house and to
// the saved game, and the wardrobe's filters and search.
#include "engine/Scene/GameObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/InputField.h"
#include "framework/Management/Localization/LocalizationManager.h"
#include "framework/Menu/MenuWidgets.h"
#include "framework/Menu/MessageMenu.h"
#include "framework/Menu/MessageMenuTemplate.h"
#include "game/Data/ComplementData.h"
#include "game/Data/FurnitureData.h"
#include "game/Data/RoomData.h"
#include "game/Data/SlotData.h"
#include "game/Data/SurfaceData.h"
#include "game/House/Furniture.h"
#include "game/House/House.h"
#include "game/House/HouseTemplate.h"
#include "game/House/Room.h"
#include "game/House/Slot.h"
#include "game/House/Surface.h"
#include "game/Management/DataManager.h"
#include "game/Menu/CatalogueMenuTemplate.h"
#include "game/Menu/ComplementMenu.h"
#include "game/Menu/ComplementMenuElement.h"
#include "game/Menu/ComplementMenuTemplate.h"
#include "game/Menu/SlotMenu.h"
#include "game/Menu/SlotMenuElement.h"
#include "game/Menu/SurfaceMenu.h"
#include "game/Menu/SurfaceMenuElement.h"
#include "tests/game/Management/GameFixture.h"

#include <string>
#include <vector>

namespace {

// Drives the furniture, surface and wardrobe screens by invoking their widgets' click events, then
// reads the result back from the house, the live game record and the copy the backend stored.
// SetUp() loads the catalogue, starts a game, builds the house and only then the screens, which
// share one canvas and one message box for the purchase questions. Expected lists are taken from
// the catalogue in its own order, so a comparison covers order as well as content. The menus fade,
// so a test lets Fades() run after opening or closing one before it looks at the result. At this
// frame length 30 steps make one simulated second.
constexpr float frame = 1.0f / 30.0f;

class CatalogueScreensTest : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        StartAchievements();
        // The callback captures its own copy of this handle but writes to the same optional, so
        // the pump below sees the answer arrive. Whether one came at all is checked first, and
        // only then whether it reports success.
        auto answer = Answer();
        DataManager::instance()->Initialize([answer](Orvalis::InitializationResponse a) { *answer = a; });
        ASSERT_TRUE(Orvalis::test::PumpUntil([answer] { return answer->has_value(); }));
        ASSERT_TRUE((*answer)->success) << (*answer)->error;
        ASSERT_TRUE(StartGame().success);
        house = HouseTemplate::Build();
        bool built = false;
        house->Setup([&built] { built = true; });
        // The house reports through the callback when it is ready, so frames are stepped until
        // then. The bound is 200 frames, about 6.7 simulated seconds, so a setup that never
        // finishes fails the assertion below instead of hanging the run.
        for (int frames = 0; !built && frames < 200; ++frames) {
            engine::Application::StepFrame(frame);
        }
        ASSERT_TRUE(built);
        engine::Transform* canvas = Orvalis::MenuWidgets::CreateCanvas("MenuCanvas")->transform();
        slots = BuildSlotMenu(canvas);
        surfaces = BuildSurfaceMenu(canvas);
        complements = BuildComplementMenu(canvas);
        message = Orvalis::BuildMessageMenu(canvas);
    }

    // Has to return a reference, so an unknown name records a failure and the first room stands
    // in, which lets the test run on to its end. That needs a house with at least one room.
    Room& RoomNamed(const std::string& name) const
    {
        for (Room* room : house->rooms()) {
            if (room->data()->name == name) {
                return *room;
            }
        }
        ADD_FAILURE() << "no room " << name;
        return *house->rooms().front();
    }

    // The same fallback as for rooms, here to the room's first slot. A wrong room name is reported
    // by RoomNamed() before any slot is compared, and may be reported again by the fallback.
    Slot& SlotNamed(const std::string& room, const std::string& name) const
    {
        for (Slot* slot : RoomNamed(room).slots()) {
            if (slot->data()->name == name) {
                return *slot;
            }
        }
        ADD_FAILURE() << "no slot " << name;
        return *RoomNamed(room).slots().front();
    }

    // Writes the two fields straight into the live record. The tests call it before they open a
    // screen, so the rows are shown for this level and this purse.
    void Player(unsigned level, int coins)
    {
        game().gameData().level = level;
        game().gameData().coins = coins;
    }

    // Waits out a fade, and the opening fade of whatever its end opens.
    static void Fades() { Step(0.8f, 0.05f); }

    // The names of the rows, in order.
    template <typename Row> static std::vector<std::string> Names(const std::vector<Row*>& rows)
    {
        std::vector<std::string> names;
        for (const Row* row : rows) {
            names.push_back(row->item()->name);
        }
        return names;
    }

    // Records a failure and gives null when no row has the name, so a test must ask for an item
    // that the open screen lists. The tests look a row up again after reopening a screen rather
    // than keep the pointer.
    template <typename Row> static Row* RowOf(const std::vector<Row*>& rows, const std::string& name)
    {
        for (Row* row : rows) {
            if (row->item()->name == name) {
                return row;
            }
        }
        ADD_FAILURE() << "no row " << name;
        return nullptr;
    }

    // Clicks the row and answers yes to the question, then OK to what follows; gives that message's text.
    std::string Buy(CatalogueMenuElement& row)
    {
        // Three clicks with a fade after each: the row opens the question, yes closes it and
        // brings up the outcome, OK dismisses the outcome. This is only for items that have to be
        // bought; an owned one raises no question, and the first check would fail.
        row.actionButton()->onClick().Invoke();
        Fades();
        EXPECT_TRUE(message->isOpen()) << "no question";
        message->multipleAcceptButton()->onClick().Invoke();
        Fades();
        // Read before OK closes the message. With no message open the text is empty, so the
        // caller's comparison with the translated outcome fails.
        const std::string answer = message->isOpen() ? message->messageText()->text() : "";
        message->singleAcceptButton()->onClick().Invoke();
        Fades();
        return answer;
    }

    // Expected texts go through the same lookup tables as the game's, so the tests name keys and
    // do not depend on the wording of a translation.
    static std::string Text(const std::string& table, const std::string& key)
    {
        return Orvalis::LocalizationManager::instance()->Translate(table, key);
    }

    // The pointer goes into the rooms of the data passed in, so that data must outlive it and its
    // room list must not change meanwhile. Null means that the room has no record.
    static const RoomGameData* RecordOf(const GameData& data, const std::string& room)
    {
        for (const RoomGameData& record : data.rooms) {
            if (record.name == room) {
                return &record;
            }
        }
        return nullptr;
    }

    // These are plain pointers that SetUp() fills in; the fixture does not delete what they point
    // to.
    House* house = nullptr;
    SlotMenu* slots = nullptr;
    SurfaceMenu* surfaces = nullptr;
    ComplementMenu* complements = nullptr;
    Orvalis::MessageMenu* message = nullptr;
};

TEST_F(CatalogueScreensTest, SlotScreenListsThatSlotsPiecesAndABoughtOneStandsThereAndIsSaved)
{
    Player(2, 500);
    Slot& decoration = SlotNamed("room_home", "slot_home_decoration");
    // Counts the calls of the close callback, so that a second call would show up as well as a
    // missing one.
    int closed = 0;
    slots->Open(&decoration, [&closed] { ++closed; });
    Fades();
    ASSERT_TRUE(slots->isOpen());
    EXPECT_EQ(slots->screen().nameText()->text(), Text("Slot", "slot_home_decoration"));
    std::vector<std::string> expected;
    for (const FurnitureData& piece : DataManager::instance()->furnitures->Get()) {
        // Compares addresses, not names: a piece belongs here when it refers to the very SlotData
        // object that the house's slot was built from.
        if (piece.slot == decoration.data()) {
            expected.push_back(piece.name);
        }
    }
    EXPECT_EQ(Names(slots->elements()), expected);
    // Two empty lists would also compare equal, so this makes sure that the comparison above had
    // something to compare.
    ASSERT_GE(expected.size(), 3u);

    SlotMenuElement* lamp = RowOf(slots->elements(), "furniture_decoration_lamp");
    ASSERT_NE(lamp, nullptr);
    // The purchase further down succeeds at this same level, so the filter here marks a piece that
    // is not owned yet, not one that cannot be bought.
    EXPECT_TRUE(lamp->lockedFilter()->activeSelf());
    EXPECT_TRUE(lamp->coinsPrice()->activeSelf());
    EXPECT_FALSE(lamp->gemsPrice()->activeSelf());
    // Taken before the purchase, so the check below looks for a rise of one whatever the count was
    // at the start.
    const int achievement = AchievementValue("achievement_furniture_1");

    EXPECT_EQ(Buy(*lamp), Text("Message", "purchase_success"));
    EXPECT_FALSE(slots->isOpen());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(decoration.furniture()->data()->name, "furniture_decoration_lamp");
    EXPECT_EQ(AchievementValue("achievement_furniture_1"), achievement + 1);
    // Gives the save time to reach the backend before the stored copy is read. The house has
    // already changed by now, so the checks above need no such wait.
    Step(3.5f);
    std::optional<GameData> stored = Stored();
    ASSERT_TRUE(stored);
    // The record points into the stored copy, which is why that copy is held in a local for the
    // rest of the test.
    const RoomGameData* home = RecordOf(*stored, "room_home");
    ASSERT_NE(home, nullptr);
    const auto entry = std::find_if(home->slots.begin(), home->slots.end(), [](const SlotGameData& slot) {
        return slot.name == "slot_home_decoration";
    });
    ASSERT_NE(entry, home->slots.end());
    EXPECT_EQ(entry->furniture, "furniture_decoration_lamp");
    // Placement and ownership are stored apart: the slot's entry says what stands there, the
    // purchase list says what the player has. Both must arrive, or a reload would lose one of
    // them.
    EXPECT_TRUE(std::any_of(stored->purchases.begin(), stored->purchases.end(),
                            [](const PurchaseGameData& p) { return p.name == "furniture_decoration_lamp"; }));
}

TEST_F(CatalogueScreensTest, AnOwnedPieceIsPlacedAtOnceAndEachOpenShowsOwnershipAsItIsThen)
{
    Player(1, 500);
    Slot& decoration = SlotNamed("room_home", "slot_home_decoration");
    int closed = 0;
    slots->Open(&decoration, [&closed] { ++closed; });
    Fades();
    EXPECT_TRUE(RowOf(slots->elements(), "furniture_decoration_lamp")->lockedFilter()->activeSelf());
    // Leaving by the close button must call back too, though nothing was chosen.
    slots->screen().closeButton()->onClick().Invoke();
    Fades();
    EXPECT_EQ(closed, 1);

    // Granted while the screen was closed: the next open shows it owned, and a click just places it.
    Player(2, 500);
    // Grants the piece through the catalogue entry, with no screen involved. A row that kept its
    // look from the first open would still show the lock and the price below.
    DataManager::instance()->furnitures->Get("furniture_decoration_lamp")->Add();
    slots->Open(&decoration, [&closed] { ++closed; });
    Fades();
    SlotMenuElement* lamp = RowOf(slots->elements(), "furniture_decoration_lamp");
    EXPECT_FALSE(lamp->lockedFilter()->activeSelf());
    EXPECT_FALSE(lamp->coinsPrice()->activeSelf());
    // Clicked directly and not through Buy(), which expects a question.
    lamp->actionButton()->onClick().Invoke();
    Fades();
    EXPECT_FALSE(message->isOpen()) << "an owned piece asks nothing";
    // One call from the close button earlier and one from placing the piece.
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(decoration.furniture()->data()->name, "furniture_decoration_lamp");
    EXPECT_EQ(game().coins(), 500);
}

TEST_F(CatalogueScreensTest, AWallCoveringGoesOnBothWallsAndAFloorCoveringOnTheFloorOnly)
{
    Player(3, 1000);
    Room& kitchen = RoomNamed("room_kitchen");
    // Kept as a pointer, so the later check shows that the floor still refers to the same covering
    // after the walls have changed.
    const SurfaceData* floorBefore = kitchen.floor()->data();

    // Opened from the right wall, while the checks below look at both: the choice applies to the
    // pair, not to the wall that was touched.
    surfaces->Open(kitchen.rightWall(), {});
    Fades();
    EXPECT_EQ(surfaces->screen().nameText()->text(), Text("Menu", "menu_surface_wall"));
    for (const SurfaceMenuElement* row : surfaces->elements()) {
        EXPECT_EQ(row->surfaceData()->type, SurfaceType::Wall) << row->surfaceData()->name;
    }
    EXPECT_EQ(Buy(*RowOf(surfaces->elements(), "surface_wall_bricks")), Text("Message", "purchase_success"));
    EXPECT_EQ(kitchen.leftWall()->data()->name, "surface_wall_bricks");
    EXPECT_EQ(kitchen.rightWall()->data()->name, "surface_wall_bricks");
    EXPECT_EQ(kitchen.floor()->data(), floorBefore);

    surfaces->Open(kitchen.floor(), {});
    Fades();
    EXPECT_EQ(surfaces->screen().nameText()->text(), Text("Menu", "menu_surface_floor"));
    EXPECT_EQ(Buy(*RowOf(surfaces->elements(), "surface_floor_carpet")), Text("Message", "purchase_success"));
    EXPECT_EQ(kitchen.floor()->data()->name, "surface_floor_carpet");
    // The reverse of the earlier check: buying for the floor must leave the walls with what they
    // were given before.
    EXPECT_EQ(kitchen.leftWall()->data()->name, "surface_wall_bricks");
    // This is the live record and not the stored copy, so no wait for a save is needed.
    const RoomGameData* record = RecordOf(game().gameData(), "room_kitchen");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->wall, "surface_wall_bricks");
    EXPECT_EQ(record->floor, "surface_floor_carpet");
}

TEST_F(CatalogueScreensTest, ASurfaceShowingNoCoveringListsItsOwnKindAndTakesOne)
{
    // With no coins at all, the covering chosen below can only go on without being paid for.
    Player(1, 0);
    // A floor that never got a covering, as a room shows when the player owns none.
    auto* bare = engine::GameObject::Create("BareFloor")->AddComponent<Surface>();
    // There is no covering to tell the kind from, so the surface's own type has to decide what the
    // screen lists.
    bare->type(SurfaceType::Floor);
    ASSERT_EQ(bare->data(), nullptr);
    surfaces->Open(bare, {});
    Fades();
    // The loop below would pass on an empty list without checking anything.
    ASSERT_FALSE(surfaces->elements().empty());
    for (const SurfaceMenuElement* row : surfaces->elements()) {
        EXPECT_EQ(row->surfaceData()->type, SurfaceType::Floor);
    }
    RowOf(surfaces->elements(), "surface_floor_wood")->actionButton()->onClick().Invoke();
    Fades();
    ASSERT_NE(bare->data(), nullptr);
    EXPECT_EQ(bare->data()->name, "surface_floor_wood");
}

TEST_F(CatalogueScreensTest, WardrobeFiltersAndSearchChooseTheComplementsListed)
{
    // Builds the expected names for one type by walking the whole catalogue, so they come in
    // catalogue order, which the list on screen has to match.
    const auto kinds = [](ComplementType type) {
        std::vector<std::string> names;
        for (const ComplementData& complement : DataManager::instance()->complements->Get()) {
            if (complement.type == type) {
                names.push_back(complement.name);
            }
        }
        return names;
    };
    // Entry 0 turns out to be the hats, 1 and 2 the face and back pieces. The reference is taken
    // before the first open and used across all later ones, so reopening must not replace these
    // buttons.
    const std::vector<ComplementMenu::ComplementButton>& filters = complements->complementSearchButtons();
    ASSERT_EQ(filters.size(), 3u);
    complements->Open();
    Fades();
    EXPECT_EQ(complements->elements().size(), DataManager::instance()->complements->Get().size())
        << "every filter is on at first";

    // Face and back off: the hats only. Clicks after several opens still toggle once.
    complements->Close();
    Fades();
    complements->Open();
    Fades();
    filters[1].button.get()->onClick().Invoke();
    filters[2].button.get()->onClick().Invoke();
    EXPECT_EQ(Names(complements->elements()), kinds(ComplementType::Hat));
    EXPECT_EQ(complements->typeList(), std::vector<ComplementType>{ComplementType::Hat});

    // One search: the text typed and the names that must remain, in order, while only the hat
    // filter is on.
    struct Case {
        const char* typed;
        std::vector<std::string> expected;
    };
    // The first row shows that an empty text narrows nothing. The two spellings of crown must find
    // the same hat, so letter case does not count.
    const Case cases[] = {
        {"", kinds(ComplementType::Hat)},
        {"CROWN", {"complement_hat_crown"}},
        {"crown", {"complement_hat_crown"}},
        {"glasses", {}}, // a face piece, and the face filter is off
        {"zzz", {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.typed);
        complements->searchTextField()->text(test.typed);
        // Setting the text is followed by an explicit call, so the list checked next is the result
        // of this text together with the filters in force.
        complements->Search();
        EXPECT_EQ(Names(complements->elements()), test.expected);
    }
    // A blank finds exactly the names that hold one.
    complements->searchTextField()->text(" ");
    complements->Search();
    for (const ComplementMenuElement* row : complements->elements()) {
        // Looks at the translated name, since that is what the search goes by; a key such as
        // complement_hat_crown holds no blank.
        EXPECT_NE(Text("Complement", row->item()->name).find(' '), std::string::npos);
    }

    // Kept from one open to the next.
    complements->searchTextField()->text("crown");
    complements->Close();
    Fades();
    complements->Open();
    Fades();
    EXPECT_EQ(complements->searchTextField()->text(), "crown");
    // Search() was not called after the text was set to this word, so opening has to apply the
    // kept text and the kept filters by itself.
    EXPECT_EQ(Names(complements->elements()), std::vector<std::string>{"complement_hat_crown"});

    // Every filter off: nothing, whatever the text.
    filters[0].button.get()->onClick().Invoke();
    // The text is still crown, which matched a hat a moment ago, so it is the filter that empties
    // the list.
    EXPECT_TRUE(complements->elements().empty());
}

} // namespace
