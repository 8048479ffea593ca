// SPDX-License-Identifier: MIT
#include "game/Menu/ShopMenus.h"

#include "base/Log.h"

void ShopMenus::OpenStore()
{
    engine::Log::Info("ShopMenus: the store is not in this build yet");
}

void ShopMenus::OpenGifts()
{
    engine::Log::Info("ShopMenus: the gift box is not in this build yet");
}
