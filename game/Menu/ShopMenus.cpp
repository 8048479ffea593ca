// SPDX-License-Identifier: MIT
#include "game/Menu/ShopMenus.h"

#include "base/Log.h"
#include "game/Menu/ClothMenu.h"
#include "game/Menu/GiftMenu.h"

void ShopMenus::OpenStore()
{
    // The clothes catalogue stands in for the store until the store is in the house scene.
    ClothMenu* clothes = ClothMenu::instance();
    if (clothes == nullptr) {
        engine::Log::Info("ShopMenus: the store is not in this build yet");
    } else if (!clothes->isOpen()) {
        clothes->Open();
    }
}

void ShopMenus::OpenGifts()
{
    GiftMenu* gifts = GiftMenu::instance();
    if (gifts == nullptr) {
        engine::Log::Info("ShopMenus: there is no gift box in this scene");
    } else if (!gifts->isOpen()) {
        gifts->Open();
    }
}
