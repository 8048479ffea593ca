// SPDX-License-Identifier: MIT
#include "game/Minigames/Highway/FRTrap.h"

#include "engine/App/Time.h"
#include "engine/Physics/Collider.h"
#include "engine/Routine/Routines.h"
#include "engine/Routine/Waits.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/Transform.h"
#include "game/Minigames/Highway/FRPlayerCharacter.h"

// Starts the car's lifetime clock in Awake, drives it forward each frame and takes one health from
// a pet that its trigger meets. A hit does not stop the car; here only the clock removes it.
void FRTrap::Awake()
{
    engine::Routines::Start(*this, Expire());
}

engine::Routine FRTrap::Expire()
{
    co_await engine::Seconds{lifetime};
    engine::Object::Destroy(gameObject());
}

void FRTrap::Update()
{
    transform()->position(transform()->position() +
                          transform()->forward() * (speed * engine::Time::deltaTime()));
}

void FRTrap::OnTriggerEnter(engine::Collider* other)
{
    if (other == nullptr) {
        return;
    }
    // The lookup relies on the pet's collider sitting on the same object as FRPlayerCharacter.
    if (auto* pet = other->gameObject()->GetComponent<FRPlayerCharacter>()) {
        pet->TakeDamage(1);
    }
}
