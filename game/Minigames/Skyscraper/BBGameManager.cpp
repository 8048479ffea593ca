// SPDX-License-Identifier: MIT
#include "game/Minigames/Skyscraper/BBGameManager.h"

#include "base/Log.h"
#include "engine/Animation/SmoothDamp.h"
#include "engine/App/Application.h"
#include "engine/App/FramePhase.h"
#include "engine/App/Time.h"
#include "engine/Core/Random.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/Tweens.h"
#include "framework/Management/Audio/AudioManager.h"
#include "game/Management/GameManager.h"
#include "game/Management/InputManager.h"
#include "game/Minigames/MinigameManager.h"
#include "game/Minigames/Skyscraper/BBBomb.h"
#include "game/Minigames/Skyscraper/BBBuildingBlock.h"
#include "game/Minigames/Skyscraper/BBCameraController.h"
#include "game/Minigames/Skyscraper/BBCoin.h"
#include "game/Pet/CharacterAnimator.h"
#include "game/Pet/CharacterBody.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace {

constexpr float swingIn = 0.5f;
// Equal to BBCameraController::smoothTime, so the crane and the camera glide at the same pace.
constexpr float smoothTime = 1.2f;
constexpr int maxCraneAngle = 15;
constexpr int minCraneAngle = 2;
// Below this distance the crane counts as arrived and stops smoothing.
constexpr float arrived = 1e-4f;

// The thresholds of the coin and bomb rolls from each of these scores on: a roll of 0..99 above the
// threshold hooks a coin or a bomb.
struct Difficulty {
    int score;
    int coin;
    int bomb;
};
// A bomb threshold of 99 can't be beaten by a roll of 0..99, so no bomb comes before the 153 row.
// There 85 lets 86..99 through, 14 rolls in 100, and a coin threshold of 75 lets 24 through.
constexpr std::array<Difficulty, 5> difficulties{
    {{51, 80, 99}, {153, 75, 85}, {255, 70, 80}, {357, 65, 75}, {459, 60, 70}}};

} // namespace

void BBGameManager::OnEnable()
{
    roundStart = MinigameManager::OnInitialize.Add([this] { StartGame(); });
    coinAdded = BBCoin::OnCoinAdded.Add([this] { AddCoin(); });
    tapped = InputManager::OnTap.Add([this] { NextCube(); });
    afterFrame =
        engine::Application::AddPhaseHook(engine::FramePhase::AfterFrame, [this] { FollowTarget(); });
}

void BBGameManager::OnDisable()
{
    // These callbacks hold a plain pointer to this component, so they must be dropped before it
    // goes away; OnEnable adds them again.
    roundStart.Reset();
    coinAdded.Reset();
    tapped.Reset();
    afterFrame.Reset();
}

BBBomb* BBGameManager::holdBomb() const
{
    return hangingBomb.get();
}

void BBGameManager::StartGame()
{
    // A repeated start would list the first block twice and run a second swing loop beside the
    // first.
    if (started) {
        return;
    }
    started = true;
    healthLeft = initialHealth;
    if (auto* game = engine::Object::FindFirstObjectOfType<GameManager>();
        game != nullptr && game->hasGameData() && characterBody) {
        characterBody->Setup(game->gameData().character.body);
    }
    // Recorded before the crane first moves, because every later height target is this position
    // plus the summed offset.
    originalPosition = transform()->position();
    targetPosition = originalPosition;
    // The flag starts out true, which keeps taps and tower checks idle until the round begins.
    isDead = false;
    // The base takes index 0. The checks and the score formula both count on it being in the list.
    if (firstCube) {
        blocks.push_back(firstCube);
    }
    Loop();
    coinThreshold = 95;
    bombThreshold = 99;
}

// Swings to one side, then the other, then calls itself again. Each half reads swingAngle when it
// starts, so an angle changed by a drop shows from the next half on. The callbacks hold handles,
// since the manager may be gone by the time a tween completes.
void BBGameManager::Loop()
{
    const engine::Handle<engine::Transform> crane(transform());
    const engine::Handle<BBGameManager> self(this);
    // Both start now; the eased one is applied after the other every frame, so it decides the angle.
    engine::Tweens::Rotate(crane, {0.0f, 0.0f, swingAngle}, swingIn);
    engine::Tweens::Rotate(crane, {0.0f, 0.0f, -swingAngle}, craneSpeed)
        .SetEase(engine::Easing(curve))
        .OnComplete([self, crane] {
            if (!self) {
                return;
            }
            engine::Tweens::Rotate(crane, {0.0f, 0.0f, self->swingAngle}, self->craneSpeed)
                .SetEase(engine::Easing(self->curve))
                .OnComplete([self] {
                    // The chain ends here once the round is over; nothing else restarts the swing.
                    if (self && !self->isDead) {
                        self->Loop();
                    }
                });
        });
}

void BBGameManager::Update()
{
    // Done before the isDead test, so the visible hook stays with the crane after the round ends.
    if (hook && hookTransform) {
        hook->position(hookTransform->position());
        hook->rotation(hookTransform->rotation());
    }
    if (isDead) {
        return;
    }
    if (cooldown > 0.0f) {
        cooldown -= engine::Time::deltaTime();
    }
    // A block destroyed by anything but this manager (a scene coming down) no longer counts.
    std::erase_if(blocks, [](const engine::Handle<BBBuildingBlock>& block) { return !block; });

    const int count = static_cast<int>(blocks.size());
    // While a block hangs it is the last entry, so count - 2 is the newest dropped one and count -
    // 3 the floor under it. Sinking below that floor means it missed: with four entries, index 2
    // is compared with index 1.
    if (count > 2 && Height(count - 2) < Height(count - 3)) {
        RemoveBlock(count - 2);
    }
    // The removal above may have cost the last health point, hence the second look at isDead.
    if (!blocks.empty() && !isDead) {
        CheckConstraints();
    }
}

// The index must name a live entry; Update clears out dead handles before anything asks for a
// height.
float BBGameManager::Height(int index) const
{
    return blocks[static_cast<std::size_t>(index)]->transform()->position().y;
}

void BBGameManager::CheckConstraints()
{
    // Every entry but the last (the hanging block). A removal shifts the rest down, so each check
    // first asks again whether index i still names such an entry.
    const auto checked = [this](int i) { return !isDead && i + 1 < static_cast<int>(blocks.size()); };
    const auto angle = [this](int i) {
        return blocks[static_cast<std::size_t>(i)]->transform()->localEulerAngles().z;
    };
    for (int i = 0; checked(i); ++i) {
        // The base has no floor beneath it to compare with, so only the test for static blocks
        // applies to it.
        if (i > 0) {
            // Compares whole units: a block at 3.9 over one at 4.1 goes (3 against 4), while 4.1
            // over 4.6 stays.
            if (std::floor(Height(i - 1)) > std::floor(Height(i))) {
                RemoveBlock(i);
            }
            // Angles run from 0 to 360, so this range means more than 50 degrees off either way:
            // 300 is 60 off and goes, 320 is 40 off and stays.
            if (checked(i) && angle(i) > 50.0f && angle(i) < 310.0f) {
                RemoveBlock(i);
            }
        }
        // A static block has a tighter limit of 20 degrees: 330 is 30 off and goes.
        if (checked(i) && blocks[static_cast<std::size_t>(i)]->gameObject()->isStatic() && angle(i) > 20.0f &&
            angle(i) < 340.0f) {
            RemoveBlock(i);
        }
    }
}

void BBGameManager::TakeOut(int index)
{
    // Fetched before the erase, which drops the list's handle. The object itself lives on until
    // the delayed destruction, so the pointer holds for the rest of this method.
    BBBuildingBlock* block = blocks[static_cast<std::size_t>(index)].get();
    block->PlayFallEffect();
    blocks.erase(blocks.begin() + index);
    block->DestroyAfter(0.1f);
    if (gameCamera) {
        // Takes back the unit that ReleaseCube added for this block; the crane below must drop by
        // the same amount to stay level with the camera.
        gameCamera->UpdateCamera(-1.0f);
    }
    MoveCrane(-1.0f);
}

void BBGameManager::RemoveBlock(int index)
{
    TakeOut(index);
    PlaySfx(blockFallsSound);
    // Comes last, because it reports a score from the shortened list and may end the round.
    TakeDamage();
}

void BBGameManager::RemoveLastBlock()
{
    if (isDead || blocks.size() < 2) {
        return;
    }
    TakeOut(static_cast<int>(blocks.size()) - 2);
    TakeDamage();
}

void BBGameManager::NextCube()
{
    // Taps over the interface (the exit button, its dialog) belong to the interface, never to the crane.
    if (const InputManager* input = InputManager::instance(); input != nullptr && input->isPointerOverGUI()) {
        return;
    }
    if (isDead || cooldown > 0.0f) {
        return;
    }
    if (bombHangs) {
        ReleaseBomb();
    } else {
        ReleaseCube();
    }
}

void BBGameManager::ReleaseCube()
{
    // The order matters: the hanging block is the last entry only until SpawnCube adds the next,
    // and the score is counted after that.
    if (characterAnimator) {
        characterAnimator->Jump(true);
    }
    std::string dropped = "nothing";
    // On the first tap the last entry is the base, which hangs from nothing, so that tap only
    // brings the first block onto the hook.
    if (!blocks.empty() && blocks.back()->isHanging()) {
        blocks.back()->Release();
        dropped = blocks.back()->gameObject()->name();
    }
    MoveCrane(1.0f);
    if (engine::Random::Range(0, 100) > bombThreshold) {
        SpawnBomb();
    } else {
        SpawnCube();
    }
    if (gameCamera) {
        gameCamera->UpdateCamera(1.0f);
    }
    // Three points per dropped block: the base and the block now hanging are taken off, so 2
    // entries give 0 and 10 give 24.
    const int score = 3 * static_cast<int>(blocks.size()) - 6;
    engine::Log::Info("BBGameManager: dropped {}, score {}", dropped, score);
    MinigameManager::instance()->score(score);
    // Whole-number division widens the swing one degree every ten points: 24 gives 4 degrees, and
    // from 130 on it stays at 15.
    swingAngle = static_cast<float>(std::clamp(score / 10 + 2, minCraneAngle, maxCraneAngle));
    craneSpeed = 2.0f;
    cooldown = blockCooldown;
    SetDifficulty(score);
}

void BBGameManager::SetDifficulty(int score)
{
    for (const Difficulty& step : difficulties) {
        // Only an exact score matches; any other leaves the thresholds alone. At 51 coins go to
        // 80, at 54 nothing changes, and losing blocks does not bring the old values back.
        if (step.score == score) {
            coinThreshold = step.coin;
            bombThreshold = step.bomb;
        }
    }
}

void BBGameManager::ReleaseBomb()
{
    // Cleared before the next spawn, since SpawnBomb may set it again. Unlike a block, a dropped
    // bomb adds no floor, so crane, camera and score stay as they are.
    bombHangs = false;
    if (characterAnimator) {
        characterAnimator->Jump(true);
    }
    if (hangingBomb) {
        hangingBomb->Release();
    }
    if (engine::Random::Range(0, 100) > bombThreshold) {
        SpawnBomb();
    } else {
        SpawnCube();
    }
    cooldown = blockCooldown;
}

void BBGameManager::SpawnCube()
{
    const int roll = engine::Random::Range(0, 100);
    // Two templates are the least that work, because entry 0 is kept for the base.
    if (cubePrefabs.size() < 2 || !hookTransform) {
        engine::Log::Error("BBGameManager: no block template or hook to hang a block from");
        return;
    }
    // The upper bound is left out, as in the rolls: five templates give a pick of 1 to 4.
    const int pick = engine::Random::Range(1, static_cast<int>(cubePrefabs.size()));
    engine::GameObject* object =
        engine::Object::Instantiate(cubePrefabs[static_cast<std::size_t>(pick)], cubeParent.get());
    object->transform()->position(hookTransform->position());
    object->transform()->rotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    // Numbered by the list before this block joins it, so the first one over the base is
    // BuildingCube1.
    object->name("BuildingCube" + std::to_string(blocks.size()));
    auto* block = object->GetComponent<BBBuildingBlock>();
    block->hookTransform(hookTransform.get());
    if (roll > coinThreshold) {
        // A child of the block, so it rides along on the hook and through the fall.
        engine::GameObject* coin = engine::Object::Instantiate(coinPrefab, object->transform());
        coin->transform()->position(object->transform()->position() + engine::Vector3(0.0f, 1.0f, 0.0f));
    }
    blocks.emplace_back(block);
}

void BBGameManager::SpawnBomb()
{
    if (!hookTransform) {
        return;
    }
    // A bomb never enters the blocks list, so the tower checks and the score do not see it.
    engine::GameObject* object = engine::Object::Instantiate(bombPrefab, cubeParent.get());
    object->transform()->position(hookTransform->position());
    object->name("Bomb");
    auto* bomb = object->GetComponent<BBBomb>();
    bomb->hookTransform(hookTransform.get());
    hangingBomb = bomb;
    // This flag, not the handle, tells whether a bomb hangs: hangingBomb is not cleared when the
    // bomb is dropped.
    bombHangs = true;
}

void BBGameManager::ExplodeBomb()
{
    if (isDead) {
        return;
    }
    if (characterAnimator) {
        characterAnimator->Hop(true);
    }
    if (hangingBomb) {
        hangingBomb->DestroyBomb();
    }
    // Hung before the damage, so the score TakeDamage reports counts it as the hanging block.
    SpawnCube();
    TakeDamage();
    bombHangs = false;
}

void BBGameManager::TakeDamage()
{
    // With 3 health the first two losses leave 2 and 1, and the third ends the round.
    if (healthLeft > 1) {
        --healthLeft;
        engine::Log::Info("BBGameManager: a floor was lost, {} health left", healthLeft);
        OnFallenBlock.Raise(healthLeft);
        ReportScore();
        return;
    }
    healthLeft = 0;
    engine::Log::Info("BBGameManager: the last health point was lost; the round is over");
    OnFallenBlock.Raise(0);
    // Set before the tweens are completed, so a swing callback that runs from here on does not
    // call Loop again.
    isDead = true;
    engine::Tweens::Complete(gameObject(), false);
    Die();
}

void BBGameManager::ReportScore()
{
    MinigameManager::instance()->score(3 * static_cast<int>(blocks.size()) - 6);
}

void BBGameManager::Die()
{
    Orvalis::AudioManager::instance()->PlayMusic(nullptr, 2.0f);
    MinigameManager::instance()->End(0.0f);
}

void BBGameManager::AddCoin()
{
    MinigameManager* host = MinigameManager::instance();
    host->coins(host->coins() + 1);
}

void BBGameManager::PlaySfx(int index)
{
    // An index without a clip stays silent, so a scene may list fewer sounds than there are
    // indices.
    if (index < 0 || index >= static_cast<int>(soundEffects.size())) {
        return;
    }
    Orvalis::AudioManager::instance()->PlaySfx(soundEffects[static_cast<std::size_t>(index)]);
}

void BBGameManager::MoveCrane(float addedOffset)
{
    offset += addedOffset;
    // Worked out from the start position, not from where the gliding crane is now, so quick drops
    // add up exactly: three drops and one loss leave it 2 units up.
    targetPosition = originalPosition + engine::Vector3(0.0f, offset, 0.0f);
}

void BBGameManager::FollowTarget()
{
    // Glides until it is there, also when the target is back at the start height.
    if (!started) {
        return;
    }
    engine::Transform* crane = transform();
    const engine::Vector3 position = crane->position();
    if (glm::length(targetPosition - position) < arrived) {
        return;
    }
    // SmoothDamp keeps its speed in velocity from frame to frame, so that member must not be reset
    // or shared during a glide.
    crane->position(
        engine::SmoothDamp(position, targetPosition, velocity, smoothTime, engine::Time::deltaTime()));
}
