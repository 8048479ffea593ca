// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Handle.h"
#include "engine/Scene/Template.h"
#include "engine/UI/Button.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "framework/Menu/Content.h"
#include "game/Menu/ResourcesScreen.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

// The parts every catalogue screen has (title, wallet, the list of rows and its template, the close
// button) and the steps of an open they share. Owned by its screen; the rows belong to the scene.
class CatalogueScreen {
public:
    struct Parts {
        engine::Text* nameText = nullptr;
        ResourcesScreen* resourcesScreen = nullptr;
        engine::RectTransform* elementHolder = nullptr;
        engine::Template elementReference;
        engine::Button* closeButton = nullptr;
    };
    void parts(const Parts& value);

    // The texts laid out under `root` in the current language, the title (none leaves it as laid out)
    // and the wallet, as an open shows them.
    void Refresh(engine::GameObject* root, const std::optional<std::string>& title);
    // Destroys the rows of the last list and starts an empty one.
    void ClearRows();
    // A new row at the end of the list; null when the screen has no row template.
    engine::GameObject* CreateRow();
    // Lays the rows out now, so the list stands in place before the screen fades in.
    void Layout();
    // The close button runs `close` and nothing else.
    void BindClose(std::function<void()> close);

    // The wardrobe screens' search: whether the item's name in the current language, from `table`, holds
    // `searched` once both are in lower case by the current culture's rules. Blanks count as typed; an
    // empty search holds every name.
    static bool NameHolds(std::string_view table, const std::string& name, const std::string& searched);

    // What a row and the close button do: close `menu` through its own Close, then run `callback`, if
    // any, once the closing fade has ended.
    template <typename M> static std::function<void()> Closing(M* menu, std::function<void()> callback)
    {
        const engine::Handle<M> self(menu);
        return [self, callback = std::move(callback)] {
            if (M* shown = self.get()) {
                shown->Close([callback] {
                    if (callback) {
                        callback();
                    }
                });
            }
        };
    }

    engine::Text* nameText() const { return title.get(); }
    engine::Button* closeButton() const { return close.get(); }
    // For each row in order, its component of type T.
    template <typename T> std::vector<T*> elements() const
    {
        return elementContent ? elementContent->GetComponents<T>() : std::vector<T*>{};
    }

private:
    engine::Handle<engine::Text> title;
    engine::Handle<ResourcesScreen> resources;
    engine::Handle<engine::RectTransform> holder;
    engine::Template reference;
    engine::Handle<engine::Button> close;
    std::optional<Orvalis::Content> elementContent;
};
