// SPDX-License-Identifier: MIT
#pragma once

// A house scene cut down to the tutorial: the overlay on a menu canvas, a manager with the steps a test
// gives it, and a remembered end of the tutorial cleared before each test.

#include "engine/Scene/GameObject.h"
#include "engine/Storage/KeyValueStore.h"
#include "game/Tutorial/TutorialManager.h"
#include "game/Tutorial/TutorialMenu.h"
#include "game/Tutorial/TutorialObject.h"
#include "tests/support/MenuScene.h"

#include <string>
#include <vector>

namespace tutorial::testing {

// A step with the values that matter to a test; the rest keep their defaults (no delay, no pause).
inline TutorialAsset MakeStep(std::string name, std::string next = {})
{
    TutorialAsset step;
    step.name = std::move(name);
    step.nextStep = std::move(next);
    step.isSingleButton = true;
    return step;
}

class TutorialScene : public Orvalis::testing::MenuScene {
protected:
    void SetUp() override
    {
        MenuScene::SetUp();
        (void)engine::KeyValueStore::Default().DeleteKey(TutorialManager::key);
        menu = BuildTutorialMenu(MenuCanvas());
        manager = engine::GameObject::Create("TutorialManager")->AddComponent<TutorialManager>();
    }

    void TearDown() override
    {
        (void)engine::KeyValueStore::Default().DeleteKey(TutorialManager::key);
        MenuScene::TearDown();
    }

    void Steps(std::vector<TutorialAsset> steps)
    {
        manager->tutorialAssets(std::move(steps));
        manager->Setup();
    }

    // The name of the step the overlay shows, empty when none.
    std::string Shown() const
    {
        return menu->currentTutorial() ? menu->currentTutorial()->name : std::string();
    }

    void PressSingleButton() { menu->singleButton()->onClick().Invoke(); }

    // A marked object of the given kind for the given step.
    TutorialObject* Target(const std::string& step, TutorialObject::Type type,
                           engine::Transform* parent = nullptr)
    {
        engine::GameObject* object = engine::GameObject::Create("Target", parent);
        auto* target = object->AddComponent<TutorialObject>();
        target->Setup(step, type);
        return target;
    }

    TutorialMenu* menu = nullptr;
    TutorialManager* manager = nullptr;
};

} // namespace tutorial::testing
