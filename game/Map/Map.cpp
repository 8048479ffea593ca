// SPDX-License-Identifier: MIT
#include "game/Map/Map.h"

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "game/House/CameraController.h"
#include "game/Menu/GameMenu.h"
#include "game/Menu/WhiteScreen.h"

namespace {

// The white screen's fade-out is the last step of both ways; without one the step ends at once.
void CloseWhiteScreen(std::function<void()> faded)
{
    WhiteScreen* white = WhiteScreen::instance();
    // With nothing to fade, the continuation runs inside this call, before it returns; otherwise
    // it is handed to the white screen.
    if (white == nullptr || !white->isOpen()) {
        faded();
        return;
    }
    white->Close(std::move(faded));
}

void OpenWhiteScreen()
{
    if (WhiteScreen* white = WhiteScreen::instance()) {
        white->Open();
    }
}

} // namespace

void Map::city(engine::GameObject* value)
{
    cityObject = value;
}

engine::GameObject* Map::city() const
{
    return cityObject.get();
}

void Map::Open(Callback callback)
{
    CameraController* camera = CameraController::instance();
    // Taken before the camera jumps, since Close returns to this point. Calling Open again while
    // over the city would replace it with the city's position.
    returnPosition = camera->transform()->position();
    if (GameMenu* status = GameMenu::instance()) {
        status->Close();
    }
    OpenWhiteScreen();
    // The zoom and the fade finish later, when this map may be gone, so the continuations hold a
    // handle and look it up each time instead of keeping a raw pointer.
    engine::Handle<Map> self(this);
    // Mutable lets the callback be moved on into the second lambda; in a const lambda std::move
    // would only copy it.
    camera->Move(zoom, [self, callback = std::move(callback)]() mutable {
        Map* map = self.get();
        if (map == nullptr) {
            return;
        }
        // Switched on in the same step as the jump, so the camera does not arrive over an inactive
        // city.
        if (engine::GameObject* shown = map->city()) {
            shown->SetActive(true);
        }
        CameraController::instance()->transform()->position(map->transform()->position());
        CloseWhiteScreen([self, callback = std::move(callback)] {
            // The map counts as open only after the fade. If it is destroyed during the fade, the
            // flag is skipped but the caller is still called back.
            if (Map* opened = self.get()) {
                opened->open = true;
            }
            if (callback) {
                callback();
            }
        });
    });
}

void Map::Close(Callback callback)
{
    CameraController* camera = CameraController::instance();
    OpenWhiteScreen();
    engine::Handle<Map> self(this);
    camera->Move(camera->defaultZoom(), [self, callback = std::move(callback)]() mutable {
        Map* map = self.get();
        if (map == nullptr) {
            return;
        }
        // Goes back to the position Open saved, so Close relies on an earlier Open; before one it
        // is the origin.
        CameraController::instance()->transform()->position(map->returnPosition);
        if (engine::GameObject* shown = map->city()) {
            shown->SetActive(false);
        }
        CloseWhiteScreen([self, callback = std::move(callback)] {
            if (Map* closed = self.get()) {
                closed->open = false;
            }
            // The status display returns before the callback runs, so the caller finds it already
            // reopened.
            if (GameMenu* status = GameMenu::instance()) {
                status->Open();
            }
            if (callback) {
                callback();
            }
        });
    });
}
