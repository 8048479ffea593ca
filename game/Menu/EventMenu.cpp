// SPDX-License-Identifier: MIT
#include "game/Menu/EventMenu.h"

#include "base/Log.h"
#include "engine/Platform/LocalClock.h"
#include "engine/Storage/KeyValueStore.h"
#include "engine/UI/LayoutRebuilder.h"
#include "framework/Management/Localization/LocalizationManager.h"
#include "framework/Menu/LocalizedText.h"
#include "game/Management/EventManager.h"

// Announces the current event once per key. Open first rules out the cases with nothing to show,
// running the callback at once, then marks the key in the store, fills the widgets given to parts
// and hands the callback to the accept button. From there it travels through Close and runs when
// the base menu calls it.
void EventMenu::parts(const Parts& value)
{
    panelRect = value.panel;
    name = value.nameText;
    description = value.descriptionText;
    illustration = value.illustrationImage;
    accept = value.acceptButton;
}

engine::KeyValueStore& EventMenu::keyValueStore() const
{
    return keyValues != nullptr ? *keyValues : engine::KeyValueStore::Default();
}

// An event named "spring" in 2030 gives "EventMenu_spring2030", so the same event is due again the
// next year.
std::string EventMenu::KeyFor(const std::string& eventName, int year)
{
    return key + eventName + std::to_string(year);
}

void EventMenu::Open(Callback callback)
{
    const EventManager* events = EventManager::instance();
    const EventAsset* asset = events->eventAsset();
    if (events->eventType() == EventType::None || asset == nullptr) {
        if (callback) {
            callback();
        }
        return;
    }
    const std::string shown = KeyFor(asset->name, engine::LocalClock::Now().year);
    engine::KeyValueStore& store = keyValueStore();
    // Shown or closing already: this start has had its announcement.
    if (store.HasKey(shown) || isOpen()) {
        if (callback) {
            callback();
        }
        return;
    }
    // Counted as shown from now on, whether or not the player accepts it.
    if (engine::Status written = store.SetInt(shown, 1); !written) {
        engine::Log::Error("EventMenu: could not keep that {} was announced: {}", asset->name,
                           written.error());
    }
    Orvalis::LocalizedText::RefreshUnder(gameObject());
    const Orvalis::LocalizationManager* texts = Orvalis::LocalizationManager::instance();
    if (engine::Text* text = name.get()) {
        text->text(texts->Translate("Event", asset->name + "_name"));
    }
    if (engine::Text* text = description.get()) {
        text->text(texts->Translate("Event", asset->name + "_description"));
    }
    if (engine::Image* image = illustration.get()) {
        image->sprite(asset->illustration);
    }
    // Has to follow the name, the description and the picture, since the layout is computed from
    // them.
    if (engine::RectTransform* box = panelRect.get()) {
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(box);
    }
    if (engine::Button* button = accept.get()) {
        const engine::Handle<EventMenu> self(this);
        // Drops the listener of an earlier open together with the callback it holds, so that one
        // press runs only the latest callback.
        button->onClick().RemoveAllCodeListeners();
        button->onClick().AddListener([self, callback = std::move(callback)] {
            if (EventMenu* menu = self.get()) {
                menu->Close([callback] {
                    if (callback) {
                        callback();
                    }
                });
            }
        });
    }
    Menu::Open();
}
