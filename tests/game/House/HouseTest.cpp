// SPDX-License-Identifier: MIT
// The house built from the shipped catalogue for a signed-in player on a real pibo-backend, on the
// manual clock: a new game and a saved layout, covering and furniture changes, room changes, camera
// moves and the navigation mesh over every room.
#include "game/House/House.h"
#include "engine/App/Window.h"
#include "engine/Data/EnumNames.h"
#include "engine/Navigation/NavMesh.h"
#include "engine/Navigation/NavMeshData.h"
#include "engine/Navigation/NavMeshSurface.h"
#include "engine/Render/Bitmap.h"
#include "engine/Render/Camera.h"
#include "engine/Render/GLContextGeneration.h"
#include "engine/Render/GLRenderer.h"
#include "engine/Render/LightRig.h"
#include "engine/Render/Material.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "game/Data/FurnitureData.h"
#include "game/Data/RoomData.h"
#include "game/Data/SlotData.h"
#include "game/Data/SurfaceData.h"
#include "game/House/CameraController.h"
#include "game/House/Furniture.h"
#include "game/House/HouseTemplate.h"
#include "game/House/Room.h"
#include "game/House/Slot.h"
#include "game/House/Surface.h"
#include "game/Management/DataManager.h"
#include "tests/game/Management/GameFixture.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <glm/gtx/quaternion.hpp>
#include <set>

namespace {

// Drives a built house through whole-frame steps and compares three things: the live scene
// objects, the catalogue records they point at, and the player's saved game data. The fixture
// first loads the catalogue and starts a game, then each test builds its own house, so a test that
// needs a particular save writes it before building. Changes to rooms, furniture, doors and the
// camera play out over time, so a test asks for one, steps enough frames for it to finish, and
// then checks the result. Callbacks are recorded in local counters and lists, which lets the tests
// check order and timing as well as the end state.
constexpr float frame = 1.0f / 30.0f;

class HouseTest : public GameFixture {
protected:
    // The order matters: the base fixture comes up first, the catalogue must have loaded before a
    // game can start, and the game must have started before a house is built from its data. The
    // answer is held through a handle captured by value, because the callback may run in a later
    // pump, and the two asserts tell an answer that never came from one that reports failure.
    void SetUp() override
    {
        GameFixture::SetUp();
        StartAchievements();
        auto answer = Answer();
        DataManager::instance()->Initialize([answer](Orvalis::InitializationResponse a) { *answer = a; });
        ASSERT_TRUE(Orvalis::test::PumpUntil([answer] { return answer->has_value(); }));
        ASSERT_TRUE((*answer)->success) << (*answer)->error;
        ASSERT_TRUE(StartGame().success);
    }

    // Builds the house as the scene does and steps frames until it answers; gives the frames it took.
    int Build()
    {
        house = HouseTemplate::Build();
        bool built = false;
        house->Setup([&built] { built = true; });
        int frames = 0;
        // The cap of 200 frames, about 6.7 s of game time, turns a setup that never answers into a
        // failed expectation instead of a hang.
        while (!built && frames < 200) {
            engine::Application::StepFrame(frame);
            ++frames;
        }
        EXPECT_TRUE(built);
        return frames;
    }

    // Advances whole frames until at least the given time has passed, so the real time is rounded
    // up: 0.35 s takes 11 frames, about 0.367 s. Checks that follow a step need a margin of at
    // least one frame.
    static void Step(float seconds)
    {
        for (float t = 0.0f; t < seconds; t += frame) {
            engine::Application::StepFrame(frame);
        }
    }

    // Gives the first room of the type, or null when the house has none. The tests use the result
    // unchecked, so they may ask only for types the built house holds.
    Room* RoomOf(RoomType type) const
    {
        for (Room* room : house->rooms()) {
            if (room->data()->type == type) {
                return room;
            }
        }
        return nullptr;
    }

    static Slot* SlotNamed(Room& room, std::string_view name)
    {
        for (Slot* slot : room.slots()) {
            if (slot->data()->name == name) {
                return slot;
            }
        }
        return nullptr;
    }

    // The pointer leads into the saved list itself, so it shows what is stored now, but it goes
    // stale if that list is reassigned or grows. Tests therefore look the record up again after a
    // save.
    static const RoomGameData* RecordOf(const std::string& room)
    {
        for (const RoomGameData& record : GameManager::instance()->gameData().rooms) {
            if (record.name == room) {
                return &record;
            }
        }
        return nullptr;
    }

    // Needs at least one renderer, since all_of over an empty list is true and a room with nothing
    // to draw would pass as visible. It is not the opposite of Hidden: a room with some renderers
    // on and some off fails both.
    static bool Visible(Room& room)
    {
        auto renderers = room.gameObject()->GetComponentsInChildren<engine::MeshRenderer>();
        return !renderers.empty() &&
               std::all_of(renderers.begin(), renderers.end(), [](auto* r) { return r->enabled(); });
    }

    // A room where no renderer is found counts as hidden too, because none_of over an empty list
    // is true.
    static bool Hidden(Room& room)
    {
        auto renderers = room.gameObject()->GetComponentsInChildren<engine::MeshRenderer>();
        return std::none_of(renderers.begin(), renderers.end(), [](auto* r) { return r->enabled(); });
    }

    // The materials of a surface's renderer whose name holds `part`.
    static std::vector<std::shared_ptr<engine::Material>> Materials(Surface& surface, std::string_view part)
    {
        std::vector<std::shared_ptr<engine::Material>> found;
        for (const auto& material : surface.meshRenderer()->sharedMaterials()) {
            if (material->name().find(part) != std::string::npos) {
                found.push_back(material);
            }
        }
        return found;
    }

    // Looks the renderer up through the slot's present body on each call. Changing the stairs
    // piece replaces that body, so a renderer kept from before the change must not be used after
    // it.
    static engine::MeshRenderer* StairsRenderer(Room& room)
    {
        Slot* stairs = SlotNamed(room, "slot_home_stairs");
        return stairs->furniture()->body()->GetComponentInChildren<engine::MeshRenderer>(true);
    }

    // Null until a test builds the house; the lookup helpers that go through it need that done
    // first.
    House* house = nullptr;
};

// Starts from a save with no choices made, so each covering and piece found here was picked by the
// setup, and the same pick must show in the scene and in the record.
TEST_F(HouseTest, ANewGameFurnishesEveryRoomWithOwnedItemsAndSavesTheChoices)
{
    const int frames = Build();
    // One frame, one frame per room, 0.2 s, one frame.
    EXPECT_GE(frames, 1 + 4 + 6 + 1);
    // With four rooms the sum is 12 frames when 0.2 s takes six steps. The upper bound of 13
    // allows a seventh, since adding up thirtieths in floating point can fall just short of 0.2.
    EXPECT_LE(frames, 1 + 4 + 7 + 1);

    const DataManager* data = DataManager::instance();
    std::vector<Room*> rooms = house->rooms();
    ASSERT_EQ(rooms.size(), data->rooms->values().size());
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        Room& room = *rooms[i];
        SCOPED_TRACE(room.data()->name);
        // Compares addresses, not contents: a room must refer to the catalogue's own entry, at the
        // same index.
        EXPECT_EQ(room.data(), &data->rooms->values()[i]) << "catalogue order";
        EXPECT_TRUE(Hidden(room)) << "invisible until shown";
        ASSERT_EQ(room.slots().size(), room.data()->slots.size());
        const RoomGameData* record = RecordOf(room.data()->name);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->slots.size(), room.slots().size());
        for (Slot* slot : room.slots()) {
            const FurnitureData* piece = slot->furniture()->data();
            ASSERT_NE(piece, nullptr) << slot->data()->name;
            EXPECT_EQ(piece->slot, slot->data());
            EXPECT_TRUE(piece->IsPurchased()) << piece->name;
            EXPECT_NE(slot->furniture()->body(), nullptr);
            // The first owned piece in catalogue order.
            for (const FurnitureData& earlier : data->furnitures->values()) {
                // Stops at the chosen piece, so only those before it are tested. If it stands
                // third in the catalogue, the first two must each belong to another slot or be
                // unowned.
                if (&earlier == piece) {
                    break;
                }
                EXPECT_FALSE(earlier.slot == slot->data() && earlier.IsPurchased())
                    << earlier.name << " comes first";
            }
        }
        ASSERT_NE(room.leftWall(), nullptr);
        ASSERT_NE(room.rightWall(), nullptr);
        // Both walls share one covering, which is why the record holds a single wall name for the
        // room.
        EXPECT_EQ(room.leftWall()->data(), room.rightWall()->data());
        EXPECT_EQ(record->wall, room.leftWall()->data()->name);
        EXPECT_EQ(record->floor, room.floor()->data()->name);
        EXPECT_TRUE(room.leftWall()->data()->IsPurchased());
        EXPECT_EQ(room.floor()->data()->type, SurfaceType::Floor);
        // Only the chosen variants are active.
        for (const auto& variants : {room.leftWalls(), room.rightWalls()}) {
            int active = 0;
            for (const Room::RoomWall& wall : variants) {
                active += wall.surface->gameObject()->activeSelf() ? 1 : 0;
            }
            EXPECT_EQ(active, 1);
        }
        EXPECT_EQ(Materials(*room.leftWall(), Surface::mainMaterial).at(0)->mainTexture(),
                  Surface::Texture(*room.leftWall()->data()));
    }
}

TEST_F(HouseTest, ASavedLayoutIsShownAsSavedAndNamesTheCatalogueLacksFallBackToDefaults)
{
    // The save is replaced before the build, because the house takes its choices from it during
    // setup. It is left incomplete on purpose of the case: two rooms are absent, and the living
    // room names only two of its slots.
    std::vector<RoomGameData>& saved = game().gameData().rooms;
    RoomGameData home("room_home");
    home.wall = "surface_wall_bricks";
    home.floor = "surface_floor_marble";
    home.slots = {{"slot_home_tv", "furniture_tv_cinema"}, {"slot_home_sofa", "furniture_sofa_gone"}};
    RoomGameData bedroom("room_bedroom");
    bedroom.wall = ""; // an empty choice is no choice
    bedroom.floor = "surface_floor_gone";
    saved = {home, bedroom};

    Build();
    Room* living = RoomOf(RoomType::Home);
    EXPECT_EQ(living->leftWall()->data()->name, "surface_wall_bricks");
    EXPECT_EQ(living->rightWall()->data()->name, "surface_wall_bricks");
    EXPECT_EQ(living->floor()->data()->name, "surface_floor_marble");
    EXPECT_EQ(SlotNamed(*living, "slot_home_tv")->furniture()->data()->name, "furniture_tv_cinema");
    const std::string sofa = SlotNamed(*living, "slot_home_sofa")->furniture()->data()->name;
    EXPECT_EQ(sofa, "furniture_sofa_simple") << "the unknown piece gives way to the owned default";

    const RoomGameData* homeRecord = RecordOf("room_home");
    EXPECT_EQ(homeRecord->wall, "surface_wall_bricks");
    // Setup corrects the saved entry where it stands, so the sofa keeps index 1, while the slots
    // missing from the save are added until the record covers the whole room.
    EXPECT_EQ(homeRecord->slots.at(1).furniture, "furniture_sofa_simple");
    EXPECT_EQ(homeRecord->slots.size(), living->slots().size());
    const RoomGameData* bedroomRecord = RecordOf("room_bedroom");
    Room* bedroomRoom = RoomOf(RoomType::Bedroom);
    // The default covering is not spelled out here; the record only has to agree with what the
    // room shows, so a change of default in the catalogue leaves this check valid.
    EXPECT_EQ(bedroomRecord->wall, bedroomRoom->leftWall()->data()->name);
    EXPECT_EQ(bedroomRecord->floor, bedroomRoom->floor()->data()->name);
    EXPECT_NE(bedroomRecord->floor, "surface_floor_gone");
}

TEST_F(HouseTest, CoveringsAndPiecesChangeInPlaceAndTheStairsKeepTheirCoverings)
{
    Build();
    Room* living = RoomOf(RoomType::Home);
    const DataManager* data = DataManager::instance();
    const SurfaceData* bricks = data->surfaces->Get("surface_wall_bricks");
    const SurfaceData* stars = data->surfaces->Get("surface_wall_stars");
    const SurfaceData* marble = data->surfaces->Get("surface_floor_marble");

    // The covering menu's wall change: both walls, then a save of the pressed one.
    for (const SurfaceData* covering : {bricks, stars}) {
        SCOPED_TRACE(covering->name);
        for (Surface* wall : {living->leftWall(), living->rightWall()}) {
            wall->SetSurface(covering);
            std::vector<std::shared_ptr<engine::Material>> skirts = Materials(*wall, Surface::skirtMaterial);
            ASSERT_EQ(skirts.size(), 1u) << "the skirting keeps the name it is found by";
            EXPECT_EQ(skirts[0]->color(), covering->skirt);
            EXPECT_EQ(Materials(*wall, Surface::mainMaterial).at(0)->mainTexture(),
                      Surface::Texture(*covering));
        }
        living->leftWall()->Save();
        EXPECT_EQ(RecordOf("room_home")->wall, covering->name);
        // On the stairs, material 0 follows the wall covering and material 1 the floor covering.
        // Both are compared after a save of the surface concerned.
        EXPECT_EQ(StairsRenderer(*living)->sharedMaterials().at(0)->mainTexture(),
                  Surface::Texture(*covering));
    }
    living->floor()->SetSurface(marble);
    living->floor()->Save();
    EXPECT_EQ(RecordOf("room_home")->floor, "surface_floor_marble");
    EXPECT_EQ(StairsRenderer(*living)->sharedMaterials().at(1)->mainTexture(), Surface::Texture(*marble));

    // A new stairs piece takes the room's coverings; the old one is gone.
    Slot* stairs = SlotNamed(*living, "slot_home_stairs");
    // A handle reads as null once its object is destroyed, where a plain pointer would dangle. The
    // frame stepped after the change gives the old body time to go before the handle is read.
    engine::Handle<engine::GameObject> old(stairs->furniture()->body());
    stairs->furniture()->SetFurniture(data->furnitures->Get("furniture_stairs_spiral"));
    stairs->furniture()->Save();
    engine::Application::StepFrame(frame);
    EXPECT_EQ(old.get(), nullptr);
    EXPECT_EQ(RecordOf("room_home")->slots.at(4).furniture, "furniture_stairs_spiral");
    const auto& painted = StairsRenderer(*living)->sharedMaterials();
    ASSERT_GE(painted.size(), 2u);
    EXPECT_EQ(painted[0]->mainTexture(), Surface::Texture(*stars));
    EXPECT_EQ(painted[1]->mainTexture(), Surface::Texture(*marble));

    // A piece with nothing to switch on ignores it.
    Slot* sofa = SlotNamed(*living, "slot_home_sofa");
    sofa->furniture()->SetOn(true);
    EXPECT_EQ(sofa->furniture()->data()->name, "furniture_sofa_simple");
}

// Runs the same off, on, off cycle over two pieces that move in different ways, by reducing each
// to a measure from 0 to 1.
TEST_F(HouseTest, SwitchingOnLightsTheTelevisionAndOpensTheFridge)
{
    Build();
    Room* living = RoomOf(RoomType::Home);
    Room* kitchen = RoomOf(RoomType::Kitchen);
    struct Case {
        Slot* slot;
        const char* part;
        std::function<float(engine::Transform&)> measure; // 0 when off, 1 when fully on
    };
    const Case cases[] = {
        {SlotNamed(*living, "slot_home_tv"), "Screen", [](engine::Transform& t) { return t.localScale().y; }},
        {SlotNamed(*kitchen, "slot_kitchen_fridge"), "Door",
         [](engine::Transform& t) { return std::abs(glm::angle(t.localRotation())) / glm::radians(105.0f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        engine::Transform* part = nullptr;
        for (auto* node : c.slot->furniture()->body()->GetComponentsInChildren<engine::Transform>(true)) {
            part = node->gameObject()->name() == c.part ? node : part;
        }
        ASSERT_NE(part, nullptr);
        Step(0.5f);
        EXPECT_NEAR(c.measure(*part), 0.0f, 0.02f) << "off as it loads";
        c.slot->furniture()->SetOn(true);
        Step(0.5f);
        EXPECT_NEAR(c.measure(*part), 1.0f, 0.02f);
        c.slot->furniture()->SetOn(false);
        Step(0.5f);
        EXPECT_NEAR(c.measure(*part), 0.0f, 0.02f);
    }
}

// The pet is replaced by a hook that only records the request. The test decides when the pet
// arrives by calling the stored callback, which separates what happens before the arrival from
// what happens after it.
TEST_F(HouseTest, ChangingRoomShowsTheNewRoomAndHidesTheOldOnceThePetIsThere)
{
    Build();
    struct Move {
        engine::Vector3 position;
        float facing;
        House::Callback arrived;
    };
    std::vector<Move> moves;
    house->petMove([&moves](engine::Vector3 position, float facing, House::Callback arrived) {
        moves.push_back({position, facing, std::move(arrived)});
    });
    Room* home = RoomOf(RoomType::Home);
    Room* bedroom = RoomOf(RoomType::Bedroom);
    int answered = 0;

    house->SetRoom(RoomType::Home, [&answered] { ++answered; });
    // The current room changes at once, inside the call; the showing, the pet's run and the answer
    // follow later.
    EXPECT_EQ(house->currentRoom(), home);
    Step(0.35f);
    ASSERT_EQ(moves.size(), 1u) << "the pet runs once the room stands at full size";
    EXPECT_NEAR(glm::distance(moves[0].position, home->spawnPoint()->position()), 0.0f, 1e-4f);
    EXPECT_NEAR(moves[0].facing, 180.0f, 1e-3f);
    EXPECT_EQ(answered, 0);
    moves[0].arrived();
    EXPECT_EQ(answered, 1);
    EXPECT_TRUE(Visible(*home));
    EXPECT_TRUE(home->lamp()->activeSelf());
    EXPECT_EQ(home->transform()->localScale(), engine::Vector3(1.0f));

    house->SetRoom(RoomType::Bedroom, [&answered] { ++answered; });
    Step(0.5f);
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_TRUE(Visible(*home)) << "the old room stays until the pet arrived";
    moves[1].arrived();
    // Read in the same frame as the arrival, before any step, so it catches a hide that would snap
    // the room to another size before shrinking it.
    EXPECT_EQ(home->transform()->localScale(), engine::Vector3(1.0f)) << "hiding starts from full size";
    Step(0.5f);
    EXPECT_EQ(answered, 2);
    EXPECT_TRUE(Hidden(*home));
    EXPECT_FALSE(home->lamp()->activeSelf());
    EXPECT_EQ(home->transform()->localScale(), engine::Vector3(0.0f));
    EXPECT_TRUE(Visible(*bedroom));

    // Choosing the room on show keeps it on show.
    house->SetRoom(RoomType::Bedroom, [&answered] { ++answered; });
    Step(0.5f);
    ASSERT_EQ(moves.size(), 3u);
    moves[2].arrived();
    Step(0.5f);
    EXPECT_EQ(answered, 3);
    EXPECT_TRUE(Visible(*bedroom));
    EXPECT_EQ(bedroom->transform()->localScale(), engine::Vector3(1.0f));
}

// No frame is stepped, so the answer must come from inside the call itself. A caller that waits
// for it would otherwise wait forever.
TEST_F(HouseTest, ARoomTypeWithNoRoomChangesNothingAndStillAnswers)
{
    house = HouseTemplate::Build(); // never set up: no room exists
    bool answered = false;
    house->SetRoom(RoomType::Kitchen, [&answered] { answered = true; });
    EXPECT_TRUE(answered);
    EXPECT_EQ(house->currentRoom(), nullptr);
}

// The second move begins halfway through the first, and the steps after it run past the time at
// which the first would have ended, so a late callback from the replaced move would be counted.
TEST_F(HouseTest, AKilledCameraMoveNeverCallsBackAndTheLastMoveWins)
{
    Build();
    CameraController* camera = CameraController::instance();
    int first = 0;
    int second = 0;
    camera->Move(engine::Vector3(40.0f, 0.0f, 0.0f), 5.0f, [&first] { ++first; });
    Step(camera->transitionTime() / 2.0f);
    camera->Move(engine::Vector3(80.0f, 0.0f, 0.0f), 7.0f, [&second] { ++second; });
    Step(camera->transitionTime() + 0.1f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_NEAR(camera->transform()->position().x, 80.0f, 1e-3f);
    EXPECT_NEAR(camera->cameraObject()->orthographicSize(), 7.0f, 1e-3f);

    // Moves chained from a callback run one after the other.
    std::vector<int> arrivals;
    // The inner move starts while the outer one is finishing, so ending the outer move must not
    // cancel what its callback has just begun. The inner one changes only the view size, and the
    // position must stay where the outer move left it.
    camera->Move(engine::Vector3(0.0f), [&] {
        arrivals.push_back(1);
        camera->Move(5.0f, [&arrivals] { arrivals.push_back(2); });
    });
    // Each move ends on a frame boundary and can overrun by part of a frame, so the extra 0.2 s,
    // about six frames, covers the overrun of both.
    Step(2.0f * camera->transitionTime() + 0.2f);
    EXPECT_EQ(arrivals, (std::vector<int>{1, 2}));
    EXPECT_NEAR(camera->cameraObject()->orthographicSize(), 5.0f, 1e-3f);
    EXPECT_NEAR(glm::length(camera->transform()->position()), 0.0f, 1e-3f);
}

TEST_F(HouseTest, OneNavigationMeshReachesEverySlotOfEveryRoomFromItsSpawnPoint)
{
    Build();
    const engine::NavMeshData* mesh = house->navMeshSurface()->data();
    ASSERT_NE(mesh, nullptr);
    // Limits how far from a point the mesh may be found. A much larger reach could accept a point
    // that lies off the mesh by snapping it to a distant spot.
    const engine::Vector3 near(0.5f, 1.0f, 0.5f);
    for (Room* room : house->rooms()) {
        SCOPED_TRACE(room->data()->name);
        std::optional<engine::NavMeshLocation> spawn =
            mesh->FindNearest(room->spawnPoint()->position(), near);
        ASSERT_TRUE(spawn) << "the spawn point is on the mesh";
        for (Slot* slot : room->slots()) {
            // Trigger slots are exempt, so only the other slots must have a walking point that can
            // be reached from the spawn point.
            if (slot->data()->isTrigger) {
                continue;
            }
            SCOPED_TRACE(slot->data()->name);
            const engine::Vector3 target = slot->walkingPoint()->position();
            std::optional<engine::NavMeshLocation> end = mesh->FindNearest(target, near);
            ASSERT_TRUE(end) << "the walking point is on the mesh";
            std::optional<engine::NavMeshPath> path = mesh->FindPath(*spawn, *end);
            ASSERT_TRUE(path);
            // A path can be returned and still stop short of its target, so having one is not
            // enough.
            EXPECT_FALSE(path->partial);
        }
    }
}

// What a player sees of each room at 540 x 960, written under the suite's data directory: the room
// fills the view, furnished, and no two rooms look alike.
TEST_F(HouseTest, EveryRoomIsDrawnFurnishedAndFillsTheView)
{
    engine::Result<std::unique_ptr<engine::Window>> opened = engine::Window::Open({"pibo", 540, 960});
    ASSERT_TRUE(opened) << opened.error();
    std::unique_ptr<engine::Window> window = std::move(opened).value();
    engine::GLContextGeneration::Advance();
    {
        // The renderer lives in an inner block so that it is destroyed while the window, and the
        // GL context it draws with, still exist.
        engine::GLRenderer renderer;
        renderer.ambientLight(engine::LightRig::ambient);
        Build();
        std::set<std::uint64_t> looks;
        for (RoomType type : {RoomType::Home, RoomType::Bedroom, RoomType::Kitchen, RoomType::Bathroom}) {
            SCOPED_TRACE(engine::EnumName(type));
            bool shown = false;
            house->SetRoom(type, [&shown] { shown = true; });
            // This test sets no pet hook, yet the room must still answer within these 1.5 s. The
            // wait also lets the showing finish, so the picture is taken of a settled room.
            Step(1.5f);
            ASSERT_TRUE(shown);
            renderer.Render();
            const std::filesystem::path file = std::filesystem::path(std::getenv("XDG_DATA_HOME")) /
                                               ("room-" + std::string(engine::EnumName(type)) + ".png");
            ASSERT_TRUE(renderer.Screenshot(file));
            engine::Result<engine::Bitmap> shot = renderer.ReadPixels();
            ASSERT_TRUE(shot);
            // The background teal shows only round the room: most of the middle band is the room.
            const engine::Color32 background = shot->Get(2, 2);
            int room = 0;
            int total = 0;
            std::uint64_t look = 1469598103934665603ull;
            for (int y = 300; y < 700; y += 4) {
                for (int x = 40; x < 500; x += 4) {
                    const engine::Color32 c = shot->Get(x, y);
                    room += (c.r != background.r || c.g != background.g || c.b != background.b) ? 1 : 0;
                    ++total;
                    // Folds the top four bits of each channel into a running hash: red 0x80, green
                    // 0x40 and blue 0xF0 give 0xF48. Dropping the low bits ignores slight shade
                    // differences within a band of 16, and multiplying after each sample makes the
                    // order of the colours count. The unsigned product wraps by definition.
                    look = (look ^ (c.r >> 4) ^ (c.g >> 4) << 4 ^ (c.b >> 4) << 8) * 1099511628211ull;
                }
            }
            // The grid has 100 rows of 115 samples, 11500 in all, so more than 8625 must differ
            // from the background.
            EXPECT_GT(room, total * 3 / 4);
            looks.insert(look);
        }
        // A set keeps equal hashes once, so four entries mean that all four rooms gave different
        // pictures.
        EXPECT_EQ(looks.size(), 4u);
    }
    window.reset();
    engine::GLContextGeneration::Advance();
}

} // namespace
