// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Routine/RoutineHandle.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"

#include <functional>

namespace engine {
class CanvasGroup;
class RectTransform;
} // namespace engine

namespace Orvalis {

// What every menu shares, whatever its type: showing and hiding through the canvas group on its
// object with a 0.25 second fade, and the open flag. Menus derive from Menu<T>, which adds the typed
// lookup; a menu object stays active for the application's lifetime and is hidden while closed.
//
// States: closed (alpha 0, rays pass, not interactable), opening (isOpen, blocks rays, alpha rising),
// open (alpha 1, interactable), closing (isOpen still, not interactable, alpha falling). Open on an
// open or closing menu, and Close on a closed one, change nothing and never call back. A Close during
// the opening fade ends that fade where it stands: the menu never becomes interactable and the open
// callback is not called; the close callback is.
class MenuBase : public engine::Component {
public:
    using Callback = std::function<void()>;

    static constexpr float fadeTime = 0.25f;

    // The callback runs once the opening fade has ended and the menu takes input.
    virtual void Open(Callback callback = {});
    // The callback runs once the closing fade has ended and the menu is hidden.
    virtual void Close(Callback callback = {});

    bool isOpen() const { return open; }
    engine::RectTransform* rectTransform();
    // The group that shows and hides the menu; one is added when the object has none.
    engine::CanvasGroup* canvasGroup();

protected:
    MenuBase() = default;

    // Hides the menu before anything can open it. A menu that overrides Awake calls this first.
    void Awake() override;

    // Moves a group's alpha to value over time seconds on this menu's routines, then calls back. Neither
    // kept nor cancelled: fades of one group started together all write it until each ends.
    void Fade(engine::CanvasGroup* target, float value, float time, Callback callback);

private:
    engine::RoutineHandle StartFade(engine::CanvasGroup* target, float value, float time, Callback callback);

    engine::Handle<engine::RectTransform> rect;
    engine::Handle<engine::CanvasGroup> group;
    engine::RoutineHandle opening;
    bool open = false;
};

} // namespace Orvalis
