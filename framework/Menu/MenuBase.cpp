// SPDX-License-Identifier: MIT
#include "framework/Menu/MenuBase.h"

#include "base/Log.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/RectTransform.h"
#include "framework/Menu/ValueFade.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

namespace Orvalis {
namespace {

// The menu's own class without its namespaces ("UserPlayMenu"), so the log names the screen a player
// saw, a game subclass of a framework menu included.
std::string MenuName(const MenuBase& menu)
{
    const char* mangled = typeid(menu).name();
    int status = 0;
    // The demangler returns a malloc'ed buffer, so it must be released with free, not delete.
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    // If demangling fails, the raw type name is used, so the log line still identifies the class.
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    const std::string::size_type scope = name.rfind("::");
    // For "Orvalis::LoadingMenu" the last separator is at 7, and the text from 9 on is
    // "LoadingMenu".
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

} // namespace

// Puts the menu in its closed state: transparent, deaf to input and letting touches through. The
// first opening fade therefore starts from 0.
void MenuBase::Awake()
{
    engine::CanvasGroup* shown = canvasGroup();
    shown->alpha(0.0f);
    shown->interactable(false);
    shown->blocksRaycasts(false);
    open = false;
}

engine::RectTransform* MenuBase::rectTransform()
{
    if (!rect) {
        rect = gameObject()->GetComponent<engine::RectTransform>();
    }
    return rect.get();
}

// Adds a group when the object has none, so the opening and closing code can use the result
// without a null check.
engine::CanvasGroup* MenuBase::canvasGroup()
{
    if (!group) {
        engine::CanvasGroup* found = gameObject()->GetComponent<engine::CanvasGroup>();
        group = found != nullptr ? found : gameObject()->AddComponent<engine::CanvasGroup>();
    }
    return group.get();
}

void MenuBase::Open(Callback callback)
{
    if (open) {
        // The callback of an ignored call is dropped, not run.
        return;
    }
    // Set before the fade starts, so a second Open during the fade-in does nothing.
    open = true;
    if (engine::RectTransform* own = rectTransform()) {
        own->SetAsLastSibling();
    }
    engine::CanvasGroup* shown = canvasGroup();
    // Touches are blocked from the start, but the controls respond only once the fade is complete,
    // so a tap during the fade-in reaches neither this menu's buttons nor the screen below.
    shown->blocksRaycasts(true);
    const engine::Handle<engine::CanvasGroup> target(shown);
    opening =
        StartFade(shown, 1.0f, fadeTime, [target, name = MenuName(*this), callback = std::move(callback)] {
            if (engine::CanvasGroup* reached = target.get()) {
                reached->interactable(true);
            }
            engine::Log::Info("MenuBase: opened {}", name);
            if (callback) {
                callback();
            }
        });
}

void MenuBase::Close(Callback callback)
{
    if (!open) {
        return;
    }
    // An opening fade left running would make the hidden menu interactable and call its callback late.
    opening.Stop();
    engine::CanvasGroup* shown = canvasGroup();
    // Controls go dead at once, while touches stay blocked and the menu counts as open until the
    // fade-out ends.
    shown->interactable(false);
    const engine::Handle<MenuBase> self(this);
    StartFade(shown, 0.0f, fadeTime, [self, callback = std::move(callback)] {
        MenuBase* menu = self.get();
        if (menu == nullptr) {
            return;
        }
        menu->canvasGroup()->blocksRaycasts(false);
        if (engine::RectTransform* own = menu->rectTransform()) {
            own->SetAsFirstSibling();
        }
        // Cleared before the callback runs, so the callback may open the same menu again.
        // AchievementNotificationMenu does this for its next entry, and Open would ignore it if
        // the flag were still set.
        menu->open = false;
        engine::Log::Info("MenuBase: closed {}", MenuName(*menu));
        if (callback) {
            callback();
        }
    });
}

// The routine's handle is dropped, so a fade started this way cannot be stopped by the caller.
void MenuBase::Fade(engine::CanvasGroup* target, float value, float time, Callback callback)
{
    StartFade(target, value, time, std::move(callback));
}

// Runs the alpha fade as a routine of this menu and returns its handle, which Open keeps so that
// Close can stop it. The target is held weakly, and its liveness check guards the unchecked getter
// and setter.
engine::RoutineHandle MenuBase::StartFade(engine::CanvasGroup* target, float value, float time,
                                          Callback callback)
{
    const engine::Handle<engine::CanvasGroup> faded(target);
    return ValueFade::Start(*this,
                            ValueFade::Target{[faded] { return static_cast<bool>(faded); },
                                              [faded] { return faded->alpha(); },
                                              [faded](float alpha) { faded->alpha(alpha); }},
                            value, time, std::move(callback));
}

} // namespace Orvalis
