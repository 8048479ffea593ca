// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Subscription.h"
#include "engine/Scene/Handle.h"
#include "engine/UI/Button.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "framework/Menu/Menu.h"
#include "game/Menu/ResourcesScreen.h"
#include "game/Menu/StateScreen.h"

#include <array>

namespace Orvalis {
struct UserData;
}

// The status display over the house: the account button with the user's avatar, the level and its
// experience bar, the store button, the wallet, and the panel of need bars that the overall bar shows
// and hides. Follows the user and the level only while open. Built by BuildGameMenu.
class GameMenu : public Orvalis::Menu<GameMenu> {
public:
    static constexpr float xpFillTime = 0.25f;
    static constexpr float levelPopScale = 1.5f;
    static constexpr float levelPopTime = 0.2f;
    static constexpr float panelTime = 0.3f;

    // An Open while the display is open or still fading out changes nothing and never calls back.
    void Open(Callback callback = {}) override;
    void Close(Callback callback = {}) override;

    struct Parts {
        ResourcesScreen* resourcesScreen = nullptr;
        engine::Button* userButton = nullptr;
        engine::Image* avatarImage = nullptr;
        engine::Image* xpImage = nullptr;
        engine::Text* levelText = nullptr;
        engine::Button* storeButton = nullptr;
        engine::CanvasGroup* statesCanvas = nullptr;
        StateScreen* globalState = nullptr;
        StateScreen* healthState = nullptr;
        StateScreen* funState = nullptr;
        StateScreen* energyState = nullptr;
        StateScreen* foodState = nullptr;
        StateScreen* hygieneState = nullptr;
    };
    void parts(const Parts& value);

    ResourcesScreen* resourcesScreen() const { return resources.get(); }
    engine::Button* userButton() const { return user.get(); }
    engine::Image* avatarImage() const { return avatar.get(); }
    engine::Image* xpImage() const { return xp.get(); }
    engine::Text* levelText() const { return level.get(); }
    engine::Button* storeButton() const { return store.get(); }
    engine::CanvasGroup* statesCanvas() const { return states.get(); }
    StateScreen* globalState() const { return global.get(); }
    // The five need bars in the order health, fun, energy, food, hygiene.
    std::array<StateScreen*, 5> needStates() const;

private:
    void OnUserUpdated(const Orvalis::UserData& data);
    void OnUpdatedLevel();
    void TogglePanel();

    engine::Handle<ResourcesScreen> resources;
    engine::Handle<engine::Button> user;
    engine::Handle<engine::Image> avatar;
    engine::Handle<engine::Image> xp;
    engine::Handle<engine::Text> level;
    engine::Handle<engine::Button> store;
    engine::Handle<engine::CanvasGroup> states;
    engine::Handle<StateScreen> global;
    std::array<engine::Handle<StateScreen>, 5> needs;
    engine::Subscription userUpdated;
    engine::Subscription levelUpdated;
};
