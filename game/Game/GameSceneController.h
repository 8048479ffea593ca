// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"
#include "engine/Core/Subscription.h"
#include "engine/Physics/Physics.h"
#include "framework/Base/Singleton.h"
#include "framework/Management/Audio/AudioManager.h"
#include "game/Minigames/Minigame.h"
#include "game/Minigames/MinigameEndResponse.h"

#include <cstdint>
#include <functional>

// The conductor of the house scene: sets the scene up once start-up has finished, then turns the
// player's gestures into the scene's flows (a slot's activity, a room change, the city map, a
// minigame, the supermarket, editing furniture and coverings) and loads each minigame's scene beside
// the house. The house scene's objects that a minigame hides (the house, the pet, the camera rig, the
// city map) are its children. A scene singleton.
//
// canInteract is the scene's one busy flag: every flow clears it before its first step and sets it
// again in its last, so no gesture starts a second flow meanwhile.
class GameSceneController : public Orvalis::Singleton<GameSceneController> {
public:
    using Callback = std::function<void()>;

    // How far the tap and long-press rays reach from the camera, world units.
    static constexpr float rayLength = 100.0f;
    // The music and ambience fades, seconds.
    static constexpr float audioFadeTime = 1.0f;
    // The local key that remembers that a guest was asked to register on this device.
    static constexpr const char* registerGuestKey = "dialogue_registerGuest";
    static constexpr const char* cityTutorialStep = "tutorial_11_city_supermarket";

    std::uint32_t tapLayer() const { return layers; }
    void tapLayer(std::uint32_t value) { layers = value; }
    void music(Orvalis::AudioManager::Clip value) { houseMusic = std::move(value); }
    void ambient(Orvalis::AudioManager::Clip value) { cityAmbient = std::move(value); }

    bool canInteract() const { return interactable; }

    // The scene's set-up, once, after the last start-up service answered.
    void Setup();
    // A rounded swipe applied as a player's would be, without the interface and tutorial gates; true
    // when it closed the map, changed the room or opened the map. The tutorial's swipe steps use it.
    bool TutorialDrag(engine::Vector2 direction);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTap();
    void OnPress();
    void OnDeltaDrag(engine::Vector2 direction);
    bool Swipe(engine::Vector2 direction);

    void SetupHouse();
    void SetupPet();
    void ShowStatus();
    void ArmDeathAndEvent();
    void ClosingPrompt();

    void SetGame(Minigame minigame);
    void StartRound(Minigame minigame);
    void OnMinigameEnd(Minigame minigame, MinigameEndResponse response);
    // Switches every child object of the controller on or off.
    void SetActive(bool value);
    // Clears the busy flag; Done sets it again, the end of every flow.
    void Busy();
    void Done();

    std::uint32_t layers = engine::Physics::AllLayers;
    Orvalis::AudioManager::Clip houseMusic;
    Orvalis::AudioManager::Clip cityAmbient;
    bool interactable = false;
    engine::Subscription taps;
    engine::Subscription presses;
    engine::Subscription swipes;
};
