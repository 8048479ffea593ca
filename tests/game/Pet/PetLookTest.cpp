// SPDX-License-Identifier: MIT
// The pet as a player sees it on the house-like studio, in several outfits and states, drawn by the GL
// renderer at the game's window size. The pictures are kept beside the suite's data for a person to
// look at; the assertions check that every outfit shows on the pet.
#include "engine/App/Application.h"
#include "engine/Data/EnumNames.h"
#include "engine/Platform/Screen.h"
#include "engine/Render/Camera.h"
#include "engine/Render/GLContextGeneration.h"
#include "engine/Render/GLRenderer.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Image.h"
#include "game/Data/ClothAsset.h"
#include "game/Data/ComplementAsset.h"
#include "game/Data/SkinAsset.h"
#include "game/Management/DataManager.h"
#include "game/Pet/Character.h"
#include "game/Pet/CharacterAnimator.h"
#include "game/Pet/CharacterBody.h"
#include "game/Pet/CharacterStateScreen.h"
#include "game/Pet/CharacterTemplate.h"
#include "tests/game/Pet/PetStudio.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

namespace {

// Renders the pet into a hidden OpenGL window and compares pictures taken before and after one
// change to its look. The fixture owns the window, the context and the renderer, while the tests
// fill the catalogues, build the studio and then fetch the pet, in that order. Draw returns the
// frame as a bitmap and can also save it, and Changed counts the pixels that differ between two of
// them. No frame is stepped between the two pictures of a pair, so a difference comes from the
// change under test and not from the animation.
constexpr int Width = 540;
constexpr int Height = 960;

// Needs PIBO_SOURCE_DIR in the environment; kind is the name of a folder below assets/Catalogue.
std::filesystem::path Catalogue(const char* kind)
{
    return std::filesystem::path(std::getenv("PIBO_SOURCE_DIR")) / "assets" / "Catalogue" / kind;
}

// The shipped wardrobe, read the way start-up reads it, into DataManager's catalogues.
void LoadShippedWardrobe()
{
    // Entries are gathered in local lists first, so each catalogue is filled once, with its
    // complete list.
    std::vector<ClothData> clothes;
    std::vector<ComplementData> complements;
    std::vector<SkinData> skins;
    // The same word picks the folder and, further down, the branch that reads its files. Directory
    // order is unspecified, so nothing may depend on the order of the entries.
    for (const char* kind : {"Cloth", "Complement", "Skin"}) {
        for (const auto& file : std::filesystem::directory_iterator(Catalogue(kind))) {
            // Malformed JSON, or a key that at() does not find, throws, so a broken catalogue file
            // fails the test instead of being skipped.
            const nlohmann::json item = nlohmann::json::parse(std::ifstream(file.path()));
            // The file name without its extension becomes the item's name, which is what the
            // outfits below refer to: "cloth_shirt_red" is the file with that stem in Cloth.
            const std::string name = file.path().stem().string();
            if (std::string(kind) == "Cloth") {
                ClothAsset asset;
                asset.name = name;
                // Slot and model are stored as enumerator names, so renaming an enumerator means
                // changing the catalogue files as well.
                asset.slot = engine::EnumFromName<ClothSlot>(item.at("slot").get<std::string>()).value();
                asset.model = engine::EnumFromName<ClothModel>(item.at("model").get<std::string>()).value();
                asset.texture = item.at("texture");
                clothes.emplace_back(asset);
            } else if (std::string(kind) == "Complement") {
                ComplementAsset asset;
                asset.name = name;
                asset.type = engine::EnumFromName<ComplementType>(item.at("type").get<std::string>()).value();
                asset.prefab = item.at("prefab");
                complements.emplace_back(asset);
            } else {
                SkinAsset asset;
                asset.name = name;
                asset.texture = item.at("texture");
                skins.emplace_back(asset);
            }
        }
    }
    DataManager::instance()->clothes.emplace(std::move(clothes));
    DataManager::instance()->complements.emplace(std::move(complements));
    DataManager::instance()->skins.emplace(std::move(skins));
}

class PetLookTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        // SDL reads these attributes when it creates the window and the context, so they have to
        // be set before both.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        // Hidden, so a run shows nothing on the desktop, yet the window still provides a surface
        // to draw on.
        window = SDL_CreateWindow("pet", 0, 0, Width, Height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        context = SDL_GL_CreateContext(window);
        ASSERT_NE(context, nullptr) << SDL_GetError();
        // Called whenever the context changes: here after it is created and in TearDown after it
        // is deleted.
        engine::GLContextGeneration::Advance();
        engine::Application::Reset();
        engine::Screen::SetSize(Width, Height);
        // Made last, because creating the context also made it current and the renderer works with
        // OpenGL.
        renderer = std::make_unique<engine::GLRenderer>();
    }

    void TearDown() override
    {
        // The reverse of SetUp: scene and renderer go while the context still exists, since OpenGL
        // objects can only be released through a live context. The window outlasts the context
        // made for it.
        engine::Application::Reset();
        renderer.reset();
        SDL_GL_DeleteContext(context);
        engine::GLContextGeneration::Advance();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // Draws the scene as it stands, without advancing time. If the pixels can't be read, the test
    // is marked as failed and gets a default bitmap, so it runs on to its next check.
    engine::Bitmap Draw(const std::string& keep = "")
    {
        renderer->Render();
        if (!keep.empty()) {
            // Falls back to the current directory when XDG_DATA_HOME is unset. The result of
            // Screenshot is dropped on purpose: the picture is for people, and failing to save it
            // does not fail the test.
            const char* data = std::getenv("XDG_DATA_HOME");
            (void)renderer->Screenshot(std::filesystem::path(data != nullptr ? data : ".") / "screenshots" /
                                       (keep + ".png"));
        }
        auto pixels = renderer->ReadPixels();
        EXPECT_TRUE(pixels);
        return pixels ? std::move(pixels).value() : engine::Bitmap();
    }

    // Both bitmaps must have the same size, as the loops take their limits from the first one.
    static int Changed(const engine::Bitmap& a, const engine::Bitmap& b)
    {
        int changed = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                const engine::Color32 p = a.Get(x, y);
                const engine::Color32 q = b.Get(x, y);
                // The comparison yields 0 or 1, which is added to the count. The three channel
                // differences are summed and alpha is left out: 20 + 20 + 20 = 60 does not count,
                // 61 does, so slight shading noise is ignored.
                changed += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 60;
            }
        }
        return changed;
    }

    static void Step(float seconds)
    {
        // Rounds up to whole frames, as any time left over costs a full one: 0.04 seconds runs two
        // frames.
        for (float left = seconds; left > 0.0f; left -= 1.0f / 30.0f) {
            engine::Application::StepFrame(1.0f / 30.0f);
        }
    }

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    // Has to be destroyed before the context, which TearDown does explicitly with reset().
    std::unique_ptr<engine::GLRenderer> renderer;
    // Not owned. It points into the current scene, so it must be fetched again after each
    // Application::Reset.
    Character* pet = nullptr;
};

struct Outfit {
    const char* name;
    const char* skin;
    std::vector<std::string> clothes;
    // Pairs of a ComplementType name and an item name, in the text form the body's game data
    // takes; the test turns the first into the enumerator when it looks the item up.
    std::vector<std::pair<std::string, std::string>> complements;
    float facing; // degrees; 180 shows the back
    // Puts the animator into the wanted state; the idle outfit leaves it untouched.
    std::function<void(CharacterAnimator&)> pose;
    float seconds; // into the pose
};

TEST_F(PetLookTest, EveryOutfitShowsOnThePetInItsPose)
{
    const std::vector<Outfit> outfits{
        {"shirt-jeans-cap-walking",
         "skin_brown",
         {"cloth_shirt_red", "cloth_pants_jeans"},
         {{"Hat", "complement_hat_cap"}},
         20.0f,
         [](CharacterAnimator& a) { a.isWalking(true); },
         1.2f},
        {"dress-crown-glasses-idle",
         "skin_pink",
         {"cloth_dress_flowers"},
         {{"Hat", "complement_hat_crown"}, {"Face", "complement_face_glasses"}},
         -20.0f,
         [](CharacterAnimator&) {},
         1.0f},
        {"christmas-eating",
         "skin_white",
         {"cloth_christmas_jacket", "cloth_christmas_pants"},
         {{"Hat", "complement_christmas_hat"}},
         0.0f,
         [](CharacterAnimator& a) { a.Eat(false); },
         0.8f},
        {"halloween-sleeping",
         "skin_black",
         {"cloth_halloween_tunic"},
         {{"Hat", "complement_halloween_hat"}, {"Face", "complement_face_mask"}},
         0.0f,
         [](CharacterAnimator& a) { a.isSleeping(true); },
         1.5f},
        {"stripes-checker-backpack-sad-back",
         "skin_golden",
         {"cloth_shirt_stripes", "cloth_pants_checker"},
         {{"Back", "complement_back_backpack"}, {"Face", "complement_face_sunglasses"}},
         160.0f,
         [](CharacterAnimator& a) { a.isSad(true); },
         1.5f},
        {"yellow-dress-wings-sitting-back",
         "skin_blue",
         {"cloth_dress_yellow"},
         {{"Back", "complement_back_wings"}},
         200.0f,
         [](CharacterAnimator& a) { a.isSitting(true); },
         1.0f},
        {"green-black-cape-dead",
         "skin_grey",
         {"cloth_shirt_green", "cloth_pants_black"},
         {{"Back", "complement_back_cape"}},
         30.0f,
         [](CharacterAnimator& a) { a.isDead(true); },
         2.0f},
    };
    for (const Outfit& outfit : outfits) {
        SCOPED_TRACE(outfit.name);
        // All outfits share one test body, so SetUp does not run between them; this reset keeps
        // the previous pet and pose out of the next picture. The window and renderer are kept.
        engine::Application::Reset();
        LoadShippedWardrobe();
        BuildPetStudio();
        pet = Character::instance();
        pet->transform()->eulerAngles({0.0f, outfit.facing, 0.0f});

        // The undressed picture uses the outfit's own skin, so the skin does not add to the
        // changed pixels.
        CharacterBodyGameData bare(outfit.skin);
        pet->body()->Setup(bare);
        outfit.pose(*pet->animator());
        // The pose is reached before the first picture and held for the second, as the clothes are
        // put on without another step.
        Step(outfit.seconds);
        const engine::Bitmap plain = Draw();

        CharacterBodyGameData look(outfit.skin);
        for (const std::string& cloth : outfit.clothes) {
            look.cloth.push_back({cloth});
        }
        for (const auto& [type, value] : outfit.complements) {
            look.complements.push_back({type, value});
        }
        pet->body()->Setup(look);
        const engine::Bitmap dressed = Draw("pet-" + std::string(outfit.name));
        // 1500 of the 540 x 960 = 518400 pixels is about 0.3 percent: low enough for an outfit
        // seen from behind, and more than a few stray edge pixels.
        EXPECT_GT(Changed(plain, dressed), 1500) << "the outfit shows";
        for (const auto& [type, value] : outfit.complements) {
            const auto kind = engine::EnumFromName<ComplementType>(type).value();
            // Stops the whole test, remaining outfits included, because the next line dereferences
            // this pointer.
            ASSERT_NE(pet->body()->current(kind), nullptr) << value;
            EXPECT_FALSE(pet->body()->current(kind)->GetComponentsInChildren<engine::MeshRenderer>().empty())
                << value << " has a model";
        }
    }
}

// The need bubble as it shows when grown: over the pet's head, facing the camera, the icon readable.
TEST_F(PetLookTest, NeedBubbleShowsItsIconOverThePet)
{
    LoadShippedWardrobe();
    BuildPetStudio();
    pet = Character::instance();
    CharacterBodyGameData look("skin_brown");
    pet->body()->Setup(look);
    Step(0.2f);
    const engine::Bitmap without = Draw();

    auto* bubble = pet->gameObject()->GetComponentInChildren<CharacterStateScreen>();
    ASSERT_NE(bubble, nullptr);
    auto* icon = bubble->transform()->Find("Icon")->gameObject()->GetComponent<engine::Image>();
    icon->sprite("Icons/Need/food");
    // Scale and rotation are set by hand and drawn with no step in between, so the bubble's own
    // behaviour has no frame in which to change them.
    bubble->transform()->localScale(engine::Vector3(CharacterTemplate::bubbleScale));
    if (engine::Camera* camera = engine::Camera::main()) {
        // Taking over the camera's rotation sets the bubble parallel to the picture plane, so the
        // icon is not foreshortened.
        bubble->transform()->rotation(camera->transform()->rotation());
    }
    const engine::Bitmap with = Draw("pet-need-bubble-food");
    EXPECT_GT(Changed(without, with), 2000) << "the bubble is drawn at a readable size";
}

} // namespace
