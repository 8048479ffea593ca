// SPDX-License-Identifier: MIT
// The house pet's cost on the CPU, with the null renderer: building a dressed pet, and one frame of the
// game loop while it walks back and forth across its stage in a shirt, trousers and a cap (agent,
// state machine, pose, joint matrices of the shown meshes, particles, bubble).
#include "engine/App/Application.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/Template.h"
#include "game/Data/ClothAsset.h"
#include "game/Data/ComplementAsset.h"
#include "game/Data/SkinAsset.h"
#include "game/Management/DataManager.h"
#include "game/Pet/Character.h"
#include "game/Pet/CharacterBody.h"
#include "game/Pet/CharacterTemplate.h"
#include "tests/game/Pet/PetStudio.h"

#include <benchmark/benchmark.h>

namespace {

void Wardrobe()
{
    ClothAsset shirt;
    shirt.name = "shirt";
    shirt.slot = ClothSlot::Up;
    shirt.model = ClothModel::Shirt;
    shirt.texture = "Textures/Cloth/cloth_shirt_red.png";
    ClothAsset pants;
    pants.name = "pants";
    pants.slot = ClothSlot::Down;
    pants.model = ClothModel::Pants;
    pants.texture = "Textures/Cloth/cloth_pants_jeans.png";
    DataManager::instance()->clothes.emplace(std::vector<ClothData>{ClothData(shirt), ClothData(pants)});
    SkinAsset skin;
    skin.name = "brown";
    skin.texture = "Textures/Skin/skin_brown.png";
    DataManager::instance()->skins.emplace(std::vector<SkinData>{SkinData(skin)});
    ComplementAsset cap;
    cap.name = "cap";
    cap.type = ComplementType::Hat;
    cap.prefab = "complement_hat_cap";
    DataManager::instance()->complements.emplace(std::vector<ComplementData>{ComplementData(cap)});
}

CharacterBodyGameData& Look()
{
    static CharacterBodyGameData look = [] {
        CharacterBodyGameData record("brown");
        record.cloth = {{"shirt"}, {"pants"}};
        record.complements = {{"Hat", "cap"}};
        return record;
    }();
    return look;
}

void BuildDressedPet(benchmark::State& state)
{
    engine::Application::Reset();
    Wardrobe();
    BuildPetStudio();
    for (auto _ : state) {
        engine::GameObject* pet =
            engine::Object::Instantiate(engine::Template::Find(CharacterTemplate::templateName));
        pet->GetComponentInChildren<CharacterBody>()->Setup(Look());
        benchmark::DoNotOptimize(pet);
        state.PauseTiming();
        engine::Object::Destroy(pet);
        engine::Application::StepFrame(1.0f / 30.0f);
        state.ResumeTiming();
    }
    engine::Application::Reset();
}
BENCHMARK(BuildDressedPet)->Unit(benchmark::kMicrosecond);

void WalkingPetFrame(benchmark::State& state)
{
    engine::Application::Reset();
    Wardrobe();
    BuildPetStudio();
    Character* pet = Character::instance();
    pet->body()->Setup(Look());
    engine::Application::StepFrame(1.0f / 30.0f);
    bool there = false;
    int walks = 0;
    for (auto _ : state) {
        if (!pet->hasPath()) {
            ++walks;
            there = !there;
            pet->Move(MovementMode::Walk, engine::Vector3(there ? 1.5f : -1.5f, 0.0f, 0.5f), 0.0f, {});
        }
        engine::Application::StepFrame(1.0f / 30.0f);
    }
    // About one walk of 3 units every 75 frames at the walking speed: fewer means the pet stood still.
    state.counters["walks"] = walks;
    engine::Application::Reset();
}
BENCHMARK(WalkingPetFrame)->Unit(benchmark::kMicrosecond);

} // namespace
