// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Handle.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"
#include "framework/Menu/Menu.h"
#include "game/Tutorial/TutorialData.h"

#include <functional>
#include <optional>
#include <vector>

#include "game/Tutorial/TutorialHaloScreen.h"
#include "game/Tutorial/TutorialTouchScreen.h"

class TutorialObject;

// The tutorial overlay: shows the one step TutorialManager has started, with its text at the top or the
// bottom, an optional single button, the spotlight on the step's target in the 3D scene, copies of the
// step's interface targets above everything, and the swipe hint. Ends the step on the button, on a
// report from one of its targets with the step's id, or on the hinted swipe, and calls the manager back
// once its closing fade has ended. Built by BuildTutorialMenu.
class TutorialMenu : public Orvalis::Menu<TutorialMenu> {
public:
    static constexpr const char* table = "Tutorial";
    // Where the spotlight waits when the step has no target in the scene: off the screen's bottom edge.
    static constexpr engine::Vector2 restingSpotlight{0.0f, -200.0f};
    static constexpr float spotlightAlpha = 0.95f;
    // How far above a world target's origin the spotlight aims, in world units.
    static constexpr float targetLift = 0.5f;
    // Between the text's panel and the single button, in canvas units.
    static constexpr float buttonGap = 30.0f;

    // A scene position on the screen in pixels, none when the camera cannot see it.
    using Projector = std::function<std::optional<engine::Vector2>(engine::Vector3 world)>;

    struct Parts {
        engine::Text* topMessageText = nullptr;
        engine::Text* bottomMessageText = nullptr;
        engine::Button* singleButton = nullptr;
        TutorialHaloScreen* haloScreen = nullptr;
        TutorialTouchScreen* touchScreen = nullptr;
    };
    // Set by the build function.
    void parts(const Parts& value);
    // The house scene's camera projection; the scene's main camera until the house gives its own.
    void projector(Projector value) { project = std::move(value); }

    using Menu<TutorialMenu>::Open;
    // Shows the step; the callback runs once, when the step has ended and the overlay has closed.
    void Open(const TutorialData& tutorial, Callback callback);
    // Ends the shown step; the argument is ignored (the step's own callback is what runs). Does nothing
    // when no step is shown, so a second ending in the same frame changes nothing.
    void Close(Callback callback = {}) override;
    // A target was used: ends the shown step when the target is one of its targets and the id is its id.
    void Interact(TutorialObject* tutorialObject, int interactionId);

    const TutorialData* currentTutorial() const { return shown ? &*shown : nullptr; }
    // The copies made for the shown step; empty while no step is shown.
    std::vector<engine::GameObject*> currentTutorialObjects() const;
    engine::Text* topMessageText() const { return topText.get(); }
    engine::Text* bottomMessageText() const { return bottomText.get(); }
    engine::Button* singleButton() const { return button.get(); }
    TutorialHaloScreen* haloScreen() const { return halo.get(); }
    TutorialTouchScreen* touchScreen() const { return touch.get(); }

private:
    void ShowText(engine::Text* text, const std::string& content, bool visible);
    void PlaceButtonBy(engine::Text* text);
    void ShowTargets(const TutorialData& tutorial);
    std::optional<engine::Vector2> Project(engine::Vector3 world) const;

    engine::Handle<engine::Text> topText;
    engine::Handle<engine::Text> bottomText;
    engine::Handle<engine::Button> button;
    engine::Handle<TutorialHaloScreen> halo;
    engine::Handle<TutorialTouchScreen> touch;
    Projector project;
    std::optional<TutorialData> shown;
    Callback stepCallback;
    // Present exactly while a step is shown.
    std::optional<std::vector<engine::Handle<engine::GameObject>>> copies;
    engine::ListenerId buttonListener = 0;
};

// Builds the overlay under the menu canvas. Like every menu it comes to the front as it opens, so a step
// shows above the menu that asked for it.
TutorialMenu* BuildTutorialMenu(engine::Transform* canvas);
