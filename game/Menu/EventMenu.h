// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Handle.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "framework/Menu/Menu.h"

#include <string>

namespace engine {
class KeyValueStore;
}

// The announcement of the seasonal event in force, shown at most once per event and calendar year: the
// device's key-value store keeps "EventMenu_" + the event's name + the year once it has been shown. The
// house's set-up asks it at every start. Built by BuildEventMenu.
class EventMenu : public Orvalis::Menu<EventMenu> {
public:
    static constexpr const char* key = "EventMenu_";

    // Shows the announcement when it is due; `callback` runs once in every case: at once when nothing is
    // shown, else once the player has accepted and the screen has closed.
    void Open(Callback callback = {}) override;

    // The key that marks `eventName` as announced in `year`.
    static std::string KeyFor(const std::string& eventName, int year);

    struct Parts {
        engine::RectTransform* panel = nullptr;
        engine::Text* nameText = nullptr;
        engine::Text* descriptionText = nullptr;
        engine::Image* illustrationImage = nullptr;
        engine::Button* acceptButton = nullptr;
    };
    void parts(const Parts& value);

    // The device's store unless a test gives another, which must outlive the menu.
    void store(engine::KeyValueStore& value) { keyValues = &value; }

    engine::Text* nameText() const { return name.get(); }
    engine::Text* descriptionText() const { return description.get(); }
    engine::Image* illustrationImage() const { return illustration.get(); }
    engine::Button* acceptButton() const { return accept.get(); }

private:
    engine::KeyValueStore& keyValueStore() const;

    engine::Handle<engine::RectTransform> panelRect;
    engine::Handle<engine::Text> name;
    engine::Handle<engine::Text> description;
    engine::Handle<engine::Image> illustration;
    engine::Handle<engine::Button> accept;
    engine::KeyValueStore* keyValues = nullptr;
};
