// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Audio/AudioClip.h"
#include "engine/Core/Event.h"
#include "engine/Core/Math.h"
#include "engine/Core/Subscription.h"
#include "engine/Routine/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"
#include "engine/Scene/Template.h"
#include "engine/Tween/AnimationCurve.h"

#include <memory>
#include <vector>

class BBBomb;
class BBBuildingBlock;
class BBCameraController;
class CharacterAnimator;
class CharacterBody;

namespace engine {
class GameObject;
class Transform;
} // namespace engine

// Runs a round of Skyscraper from the crane object, whose own rotation is the swing: it keeps the tower
// list, drops the hanging block or bomb on a tap, raises the crane and the camera one unit per dropped
// block, removes the blocks that miss or tilt, counts health, and reports the score, the coins and the
// end of the round to the minigame host. Built by SkyscraperScene.
class BBGameManager : public engine::Component {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;

    // Indices into soundEffects.
    static constexpr int blockLandsSound = 0;
    static constexpr int blockFallsSound = 1;
    static constexpr int bombHookedSound = 2;
    static constexpr int bombDestroyedSound = 3;

    // Health left, raised on every change of health.
    static inline engine::Event<int> OnFallenBlock;

    // Scene data.
    engine::AnimationCurve curve;
    engine::Handle<engine::Transform> hookTransform;
    // The first entry is never chosen: it is the tower's first block, placed in the scene.
    std::vector<engine::Template> cubePrefabs;
    engine::Handle<engine::Transform> cubeParent;
    engine::Template coinPrefab;
    engine::Template bombPrefab;
    engine::Handle<engine::Transform> hook;
    engine::Handle<BBBuildingBlock> firstCube;
    engine::Handle<BBCameraController> gameCamera;
    engine::Handle<CharacterBody> characterBody;
    engine::Handle<CharacterAnimator> characterAnimator;
    std::vector<Clip> soundEffects;
    float blockCooldown = 0.4f;
    int initialHealth = 3;

    // The host's round has begun: health, the pet's look, the tower list and the swing.
    void StartGame();
    // A tap of the input service: drops the hanging bomb or block when the round allows it.
    void NextCube();
    void AddCoin();
    void PlaySfx(int index);
    // Raises (or lowers) the crane's height target by addedOffset units.
    void MoveCrane(float addedOffset);
    // A hanging bomb whose time ran out.
    void ExplodeBomb();
    // A dropped bomb hit something: the second-to-last tower entry goes, at the cost of one health.
    void RemoveLastBlock();

    // What the round is at, for the display and for tests.
    const std::vector<engine::Handle<BBBuildingBlock>>& buildingBlocks() const { return blocks; }
    int health() const { return healthLeft; }
    bool dead() const { return isDead; }
    bool isBomb() const { return bombHangs; }
    BBBomb* holdBomb() const;
    float craneAngle() const { return swingAngle; }
    int coinProbabilityManager() const { return coinThreshold; }
    int bombProbabilityManager() const { return bombThreshold; }
    float cooldownTimer() const { return cooldown; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Loop();
    void ReleaseCube();
    void ReleaseBomb();
    void SpawnCube();
    void SpawnBomb();
    void CheckConstraints();
    void RemoveBlock(int index);
    // The part of a removal that every cause shares: fall effect, out of the list, camera and crane down.
    void TakeOut(int index);
    void TakeDamage();
    void Die();
    void ReportScore();
    void SetDifficulty(int score);
    void FollowTarget();
    float Height(int index) const;

    std::vector<engine::Handle<BBBuildingBlock>> blocks;
    engine::Vector3 originalPosition{0.0f};
    engine::Vector3 targetPosition{0.0f};
    float offset = 0.0f;
    engine::Vector3 velocity{0.0f};
    float cooldown = 0.0f;
    int coinThreshold = 95;
    int bombThreshold = 99;
    int healthLeft = 0;
    bool isDead = true;
    bool started = false;
    bool bombHangs = false;
    engine::Handle<BBBomb> hangingBomb;
    float swingAngle = 2.0f;
    float craneSpeed = 2.0f;

    engine::Subscription roundStart;
    engine::Subscription coinAdded;
    engine::Subscription tapped;
    engine::Subscription afterFrame;
};
