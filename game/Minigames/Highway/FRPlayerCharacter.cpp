// SPDX-License-Identifier: MIT
#include "game/Minigames/Highway/FRPlayerCharacter.h"

#include "base/Log.h"
#include "engine/Core/Ray.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/Tweens.h"
#include "framework/Management/Audio/AudioManager.h"
#include "game/Management/InputManager.h"
#include "game/Minigames/Highway/FRGameManager.h"
#include "game/Minigames/MinigameManager.h"
#include "game/Pet/CharacterAnimator.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Below this height the pet has left the road for good.
constexpr float fallHeight = -10.0f;
// The coin pick-up looks this far straight up from the pet's feet.
constexpr float coinReach = 2.0f;
constexpr float hopHeight = 1.0f;

} // namespace

FRPlayerCharacter::Direction FRPlayerCharacter::RoundDirection(engine::Vector2 swipe)
{
    float degrees = std::atan2(swipe.y, swipe.x) * 57.29578f;
    if (degrees < 0.0f) {
        degrees += 360.0f;
    }
    // nearbyint rounds halves to even, which is what puts 40° on the right and 130° on the left.
    const int sector = static_cast<int>(std::nearbyint((degrees + 5.0f) / 90.0f));
    constexpr std::array directions{Direction::Right, Direction::Up, Direction::Left, Direction::Down};
    return directions[static_cast<std::size_t>(sector % 4)];
}

int FRPlayerCharacter::ScoreAfterHop(float z, int held)
{
    return z > static_cast<float>(held) * 3.0f ? static_cast<int>(z / 3.0f) : held;
}

void FRPlayerCharacter::animator(CharacterAnimator* value)
{
    animatorHandle = value;
}

void FRPlayerCharacter::cameraHolder(engine::Transform* value)
{
    rig = value;
}

void FRPlayerCharacter::Awake()
{
    // Set before any lane's first frame: the lanes run their cars while the pet lives.
    _alive = true;
    health = maxHealth;
}

void FRPlayerCharacter::OnEnable()
{
    tapped = InputManager::OnTap.Add([this] { Advance(); });
    swiped = InputManager::OnDeltaDragRaw.Add([this](engine::Vector2 swipe) { Move(swipe); });
}

void FRPlayerCharacter::OnDisable()
{
    tapped.Reset();
    swiped.Reset();
}

bool FRPlayerCharacter::MayMove() const
{
    const InputManager* input = engine::Object::FindFirstObjectOfType<InputManager>();
    const bool overInterface = input != nullptr && input->isPointerOverGUI();
    return !overInterface && _alive && FRGameManager::initialized() && movable;
}

void FRPlayerCharacter::Advance()
{
    if (!MayMove()) {
        return;
    }
    const engine::Vector3 at = transform()->localPosition();
    MoveTo({at.x, at.y, at.z + distanceMove});
}

void FRPlayerCharacter::Move(engine::Vector2 swipe)
{
    if (!MayMove()) {
        return;
    }
    const engine::Vector3 at = transform()->localPosition();
    switch (RoundDirection(swipe)) {
    case Direction::Up:
        Advance();
        break;
    case Direction::Down:
        MoveTo({at.x, at.y, at.z - distanceMove});
        break;
    case Direction::Left:
        if (at.x > -limitX) {
            MoveTo({at.x - distanceMove, at.y, at.z});
        }
        break;
    case Direction::Right:
        if (at.x < limitX) {
            MoveTo({at.x + distanceMove, at.y, at.z});
        }
        break;
    }
}

void FRPlayerCharacter::MoveTo(engine::Vector3 target)
{
    movable = false;
    if (animatorHandle) {
        animatorHandle->Hop(false);
    }
    const engine::Vector3 from = transform()->localPosition();
    const engine::Handle<engine::Transform> self(transform());
    const engine::Vector3 towards = target - from;
    const float facing = glm::degrees(std::atan2(towards.x, towards.z));
    engine::Tweens::Rotate(self, {0.0f, facing, 0.0f}, moveTime * 0.5f, engine::Space::Local);
    engine::Tweens::MoveX(self, target.x, moveTime, engine::Space::Local);
    const engine::Handle<FRPlayerCharacter> me(this);
    engine::Tweens::MoveZ(self, target.z, moveTime, engine::Space::Local).OnComplete([me] {
        if (me) {
            me->movable = true;
        }
    });
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::MoveY(self, hopHeight, moveTime * 0.5f, engine::Space::Local))
        .Append(engine::Tweens::MoveY(self, 0.0f, moveTime * 0.5f, engine::Space::Local));

    // The hop's starting z: a hop scores the row it leaves, not the one it lands on.
    MinigameManager* host = MinigameManager::instance();
    host->score(ScoreAfterHop(from.z, host->score()));
}

void FRPlayerCharacter::Update()
{
    if (_alive) {
        const engine::Vector3 at = transform()->localPosition();
        const bool caught = rig && at.z <= rig->localPosition().z + cameraHolderOffset;
        if (caught) {
            Die("caught by the camera");
        } else if (at.y <= fallHeight) {
            Die("fell off the road");
        }
    }
    PickUpCoins();
}

void FRPlayerCharacter::PickUpCoins()
{
    // A dead pet's coins would show on the bar but never be paid: the round is settled at death.
    if (!_alive) {
        return;
    }
    const engine::Ray up(transform()->position(), {0.0f, 1.0f, 0.0f});
    if (std::optional<engine::RaycastHit> hit = engine::Physics::Raycast(up, coinReach, coinLayer)) {
        MinigameManager* host = MinigameManager::instance();
        host->coins(host->coins() + 1);
        engine::Object::Destroy(hit->collider->gameObject());
    }
}

void FRPlayerCharacter::TakeDamage(int damage)
{
    // A pet that the camera or a fall has already taken keeps its health: dying twice would replay
    // the death sound and animation.
    if (!_alive || health <= 0) {
        return;
    }
    health -= damage;
    engine::Log::Info("FRPlayerCharacter: hit by a car, {} health left", std::max(health, 0));
    if (health <= 0) {
        Die("run over");
    }
}

void FRPlayerCharacter::Die(const char* cause)
{
    engine::Log::Info("FRPlayerCharacter: {} with a score of {}", cause,
                      MinigameManager::instance()->score());
    Orvalis::AudioManager::instance()->PlaySfx(dieClip);
    _alive = false;
    if (animatorHandle) {
        animatorHandle->isDead(true);
    }
    MinigameManager::instance()->End(2.0f);
}
