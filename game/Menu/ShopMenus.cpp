// SPDX-License-Identifier: MIT
#include "game/Menu/ShopMenus.h"

#include "base/Log.h"
#include "framework/Menu/MenuBase.h"
#include "game/Menu/ClothMenu.h"
#include "game/Menu/GiftMenu.h"
#include "game/Menu/StoreMenu.h"

// Looks up the wanted menu at each call and opens it unless it is already open; when there is
// none, a log line is the only effect. The two store menus are cast to their common base so that
// one path serves both.
void ShopMenus::OpenStore()
{
    Orvalis::MenuBase* shop = wardrobe ? static_cast<Orvalis::MenuBase*>(ClothMenu::instance())
                                       : static_cast<Orvalis::MenuBase*>(StoreMenu::instance());
    if (shop == nullptr) {
        engine::Log::Info("ShopMenus: the store is not in this build");
    } else if (!shop->isOpen()) {
        shop->Open();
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
