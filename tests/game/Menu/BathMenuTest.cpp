// SPDX-License-Identifier: MIT
// The bath with the shipped soaps, the real pet under the house camera, a game record on a real
// pibo-backend, and touches injected through the input queue: scrubbing the soap over the pet.
#include "game/Menu/BathMenu.h"

#include "engine/Input/Input.h"
#include "engine/Platform/Screen.h"
#include "engine/Render/Camera.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/Template.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/RectTransform.h"
#include "framework/Menu/MenuWidgets.h"
#include "game/House/CameraController.h"
#include "game/House/HouseTemplate.h"
#include "game/Management/DataManager.h"
#include "game/Menu/BathMenuTemplate.h"
#include "game/Menu/GameMenu.h"
#include "game/Menu/Soap.h"
#include "game/Menu/StatusDisplayTemplates.h"
#include "game/Pet/CharacterTemplate.h"
#include "tests/game/Management/GameFixture.h"

namespace {

constexpr float frame = 1.0f / 20.0f;

class BathMenuTest : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        engine::Screen::SetSize(540, 960);
        engine::EventSystem::Install();
        StartAchievements();
        auto answer = Answer();
        DataManager::instance()->Initialize([answer](Orvalis::InitializationResponse a) { *answer = a; });
        ASSERT_TRUE(Orvalis::test::PumpUntil([answer] { return answer->has_value(); }));
        ASSERT_TRUE((*answer)->success) << (*answer)->error;
        ASSERT_TRUE(StartGame().success);
        for (ConsumableData& consumable : DataManager::instance()->consumables->Get()) {
            consumable.Add(-consumable.Amount());
        }
        game().gameData().character.hygiene.max = 100;
        // The house camera and the pet in front of it, as the bath sees them.
        HouseTemplate::Build();
        CharacterTemplate::Register();
        pet = engine::Object::Instantiate(engine::Template::Find(CharacterTemplate::templateName), nullptr);
        pet->transform()->position({0.0f, 0.0f, 0.0f});
        pet->transform()->localScale(engine::Vector3(HouseTemplate::petScale));
        canvas = Orvalis::MenuWidgets::CreateCanvas("MenuCanvas")->transform();
        StatusDisplayTemplates::BuildGameMenu(canvas)->Open();
        bath = BuildBathMenu(canvas);
        Step(0.5f, frame);
    }

    void TearDown() override
    {
        engine::EventSystem::Reset();
        engine::Input::Reset();
        GameFixture::TearDown();
    }

    static const ConsumableData& Soap(const std::string& name)
    {
        return *DataManager::instance()->consumables->Get(name);
    }

    void OpenBath()
    {
        bath->Open([this] { ++closed; });
        Step(0.8f, frame);
        ASSERT_TRUE(bath->canvasGroup()->interactable());
    }

    static engine::Vector2 Centre(engine::RectTransform* rect)
    {
        engine::Canvas::ForceUpdateCanvases();
        const engine::Rect place = rect->worldRect();
        return {place.x + place.width / 2.0f, place.y + place.height / 2.0f};
    }

    // Where the pet's middle shows on the screen.
    engine::Vector2 PetOnScreen() const
    {
        const engine::Camera* camera = CameraController::instance()->cameraObject();
        const engine::Vector3 at = camera->WorldToScreenPoint(
            pet->transform()->position() + engine::Vector3(0.0f, HouseTemplate::petScale * 0.5f, 0.0f));
        return {at.x, at.y};
    }

    // Picks the soap up, takes it to `over` and rubs it there (moving a few pixels each frame, or not at
    // all when `still`) for `seconds`; lifts it when `lift`.
    void Scrub(engine::Vector2 over, float seconds, bool still = false, bool lift = true)
    {
        const engine::Vector2 from = Centre(bath->soap()->rectTransform());
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, from);
        Step(frame, frame);
        engine::Input::InjectTouch(0, engine::TouchPhase::Moved, over);
        Step(frame, frame);
        int frames = static_cast<int>(seconds / frame + 0.5f);
        for (int i = 0; i < frames; ++i) {
            const float wiggle = still ? 0.0f : (i % 2 == 0 ? 6.0f : -6.0f);
            engine::Input::InjectTouch(0, engine::TouchPhase::Moved, over + engine::Vector2(wiggle, 0.0f));
            Step(frame, frame);
        }
        if (lift) {
            engine::Input::InjectTouch(0, engine::TouchPhase::Ended, over);
            Step(3 * frame, frame);
        }
    }

    engine::GameObject* pet = nullptr;
    engine::Transform* canvas = nullptr;
    BathMenu* bath = nullptr;
    int closed = 0;
};

TEST_F(BathMenuTest, ScrubbingThePetForTwoSecondsWashesItOnceBelowFullHygiene)
{
    struct Case {
        const char* what;
        int hygieneBefore;
        bool overPet;
        bool still;
        int stockAfter;
        int hygieneAfter;
        int achievementAfter;
    };
    const Case cases[] = {
        {"dirty, rubbed over the pet", 30, true, false, 1, 50, 1},
        {"clean already", 100, true, false, 2, 100, 0},
        {"rubbed over nothing", 30, false, false, 2, 30, 0},
        {"held still over the pet", 30, true, true, 2, 30, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Soap("consumable_soap_basic").Add(2 - Soap("consumable_soap_basic").Amount());
        game().hygiene(test.hygieneBefore);
        const int achievementBefore = AchievementValue("achievement_bath_1");
        OpenBath();
        EXPECT_FLOAT_EQ(bath->cleaningTimer(), BathMenu::washTime);
        const engine::Vector2 sky{20.0f, 940.0f};
        Scrub(test.overPet ? PetOnScreen() : sky, 2.6f, test.still);
        EXPECT_EQ(Soap("consumable_soap_basic").Amount(), test.stockAfter);
        EXPECT_EQ(game().hygiene(), test.hygieneAfter);
        EXPECT_EQ(AchievementValue("achievement_bath_1") - achievementBefore, test.achievementAfter);
        EXPECT_EQ(bath->soapAmount()->text(), std::to_string(test.stockAfter));
        ASSERT_NE(bath->soap(), nullptr);
        EXPECT_EQ(bath->soap()->transform()->parent()->gameObject()->name(), "BaseZone")
            << "a fresh soap rests at its place";
        bath->closeButton()->onClick().Invoke();
        Step(0.8f, frame);
    }
    EXPECT_EQ(closed, 4);
}

TEST_F(BathMenuTest, ScrubbingAddsUpAcrossDragsAndRestartsAtEachOpen)
{
    Soap("consumable_soap_basic").Add(2);
    game().hygiene(30);
    OpenBath();
    Scrub(PetOnScreen(), 1.2f);
    EXPECT_NEAR(bath->cleaningTimer(), 0.8f, 0.15f);
    Scrub(PetOnScreen(), 1.2f);
    EXPECT_EQ(Soap("consumable_soap_basic").Amount(), 1) << "1.2 s and 0.8 s more make a wash";

    Scrub(PetOnScreen(), 1.2f);
    bath->closeButton()->onClick().Invoke();
    Step(0.8f, frame);
    OpenBath();
    EXPECT_FLOAT_EQ(bath->cleaningTimer(), BathMenu::washTime) << "a new visit starts a new wash";
}

TEST_F(BathMenuTest, ArrowsWrapAndTheLastSoapMovesTheSelectionOn)
{
    Soap("consumable_soap_basic").Add(2);
    Soap("consumable_soap_lavender").Add(1);
    game().hygiene(10);
    OpenBath();
    const std::string basic = Soap("consumable_soap_basic").icon;
    const std::string lavender = Soap("consumable_soap_lavender").icon;
    ASSERT_EQ(bath->soapImage()->sprite(), basic);
    bath->leftButton()->onClick().Invoke();
    EXPECT_EQ(bath->soapImage()->sprite(), lavender);
    bath->rightButton()->onClick().Invoke();
    EXPECT_EQ(bath->soapImage()->sprite(), basic);
    bath->leftButton()->onClick().Invoke();

    // The lavender's only unit is used: the selection (index 1) wraps to the basic soap.
    Scrub(PetOnScreen(), 2.6f);
    EXPECT_EQ(Soap("consumable_soap_lavender").Amount(), 0);
    EXPECT_EQ(bath->soapImage()->sprite(), basic);
    EXPECT_EQ(bath->soapAmount()->text(), "2");

    Soap("consumable_soap_basic").Add(-2);
    bath->rightButton()->onClick().Invoke();
    EXPECT_EQ(bath->soapAmount()->text(), "0");
    EXPECT_FALSE(bath->soap()->enabled()) << "nothing to wash with cannot be dragged";
}

} // namespace
