// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Subscription.h"
#include "engine/Scene/Handle.h"
#include "engine/Scene/Template.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "framework/Management/Audio/AudioManager.h"
#include "framework/Menu/DroppableObject.h"
#include "framework/Menu/Menu.h"

#include <cstdint>
#include <string>
#include <vector>

struct ConsumableData;
class Soap;
class StateScreen;

// The bath, shown while the pet sits in the bath or the shower: the player picks one of the owned
// soaps with the arrows and scrubs the pet by dragging the soap over it. Two seconds of moving the
// soap over the pet complete a wash, which uses one soap and applies its need changes; the soap then
// comes back to its rest place as a fresh icon. Built by BuildBathMenu.
class BathMenu : public Orvalis::Menu<BathMenu> {
public:
    static constexpr const char* openingStep = "tutorial_25_bathroom_bathDrag";
    static constexpr const char* closingStep = "tutorial_26_bathroom_mirror";
    // Seconds of scrubbing a wash takes.
    static constexpr float washTime = 2.0f;
    // The foam sound plays at most this often.
    static constexpr float bubbleInterval = 0.3f;

    void Open(Callback callback = {}) override;
    void Close(Callback callback = {}) override;

    // Ends one soap drag or one completed wash: a completed wash at less than full hygiene uses the
    // selected soap; either way a fresh icon rests at its place.
    void OnSoapConsumed();
    // One frame of scrubbing: foam where the touch's ray meets something, and time off the wash when it
    // meets the pet.
    void DragToClean();
    // Handler of the soap icon's drag start (true) and end (false).
    void SoapMovement(bool moving);

    struct Parts {
        std::uint32_t characterLayerMask = 0xffffffffu;
        engine::Button* leftButton = nullptr;
        engine::Button* rightButton = nullptr;
        engine::Button* closeButton = nullptr;
        StateScreen* hygieneState = nullptr;
        Orvalis::DroppableObject* baseZone = nullptr;
        Soap* soap = nullptr;
        // What makes a fresh soap icon (the editor's copy of the current one).
        engine::Template soapReference;
        engine::Template bubbleParticle;
        engine::Text* soapAmount = nullptr;
        std::string emptyImage;
        Orvalis::AudioManager::Clip bubbleAudio;
    };
    void parts(const Parts& value);

    Soap* soap() const;
    engine::Image* soapImage() const { return soapPicture.get(); }
    engine::Text* soapAmount() const { return amountText.get(); }
    engine::Button* closeButton() const { return closeControl.get(); }
    engine::Button* leftButton() const { return leftControl.get(); }
    engine::Button* rightButton() const { return rightControl.get(); }
    float cleaningTimer() const { return timer; }
    int currentConsumable() const { return current; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void GetConsumable(int listDirection);
    void CheckAchievements();
    void BindButtons(Callback callback);
    void Listen(Soap* icon);

    std::uint32_t characterLayerMask = 0xffffffffu;
    engine::Handle<engine::Button> leftControl;
    engine::Handle<engine::Button> rightControl;
    engine::Handle<engine::Button> closeControl;
    engine::Handle<StateScreen> hygieneState;
    engine::Handle<Orvalis::DroppableObject> baseZone;
    engine::Handle<Soap> currentSoap;
    engine::Handle<engine::Image> soapPicture;
    engine::Template soapReference;
    engine::Template bubbleParticle;
    engine::Handle<engine::Text> amountText;
    std::string emptyImage;
    Orvalis::AudioManager::Clip bubbleAudio;
    engine::Subscription dragStart;
    engine::Subscription dragEnd;

    float timer = 0.0f;
    bool isSoapDragging = false;
    bool cleaningCompleted = false;
    int current = 0;
    float lastBubbleTime = -1.0f;
};
