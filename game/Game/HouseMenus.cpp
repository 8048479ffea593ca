// SPDX-License-Identifier: MIT
#include "game/Game/HouseMenus.h"

#include "engine/Scene/Transform.h"
#include "engine/UI/Canvas.h"
#include "framework/Menu/AchievementMenuTemplate.h"
#include "framework/Menu/AchievementNotificationMenuTemplate.h"
#include "framework/Menu/InitialLoadingMenuTemplate.h"
#include "framework/Menu/MenuWidgets.h"
#include "framework/Menu/MessageMenuTemplate.h"
#include "framework/Menu/NotificationMenuTemplate.h"
#include "framework/Menu/SettingsMenuTemplate.h"
#include "framework/Menu/User/UserMenuTemplates.h"
#include "game/Menu/BathMenuTemplate.h"
#include "game/Menu/CatalogueMenuTemplate.h"
#include "game/Menu/ClothMenuTemplate.h"
#include "game/Menu/ComplementMenuTemplate.h"
#include "game/Menu/FridgeMenuTemplate.h"
#include "game/Menu/GiftMenuTemplate.h"
#include "game/Menu/PromptMenuTemplates.h"
#include "game/Menu/RestMenuTemplates.h"
#include "game/Menu/StatusDisplayTemplates.h"
#include "game/Menu/StoreMenuTemplate.h"
#include "game/Menu/SupermarketMenuTemplate.h"
#include "game/Minigames/MinigameMenuTemplates.h"
#include "game/Tutorial/SettingsResetTutorialButtonTemplate.h"
#include "game/Tutorial/TutorialMenu.h"

engine::Canvas* HouseMenus::Build()
{
    engine::Canvas* canvas = Orvalis::MenuWidgets::CreateCanvas("MenuCanvas");
    engine::Transform* menus = canvas->transform();
    Orvalis::BuildInitialLoadingMenu(menus);
    // The status display lies under every screen and dialog that opens over the house.
    StatusDisplayTemplates::BuildGameMenu(menus);
    // The care menus, opened from the house over the pet.
    BuildFridgeMenu(menus);
    BuildBathMenu(menus);
    RestMenuTemplates::BuildBedMenu(menus);
    RestMenuTemplates::BuildSeatMenu(menus);
    RestMenuTemplates::BuildTvMenu(menus);
    // The round's display lies under the start and result screens, which the message dialog covers.
    MinigameMenuTemplates::BuildMinigameMenu(menus);
    MinigameMenuTemplates::BuildStartMenu(menus);
    MinigameMenuTemplates::BuildResultMenu(menus);
    Orvalis::BuildUserMenus(menus);
    Orvalis::BuildAchievementMenu(menus);
    // The catalogue screens, opened by the house's furniture, walls and floors.
    BuildClothMenu(menus);
    BuildComplementMenu(menus);
    BuildSkinMenu(menus);
    BuildPlayerMenu(menus);
    BuildSlotMenu(menus);
    BuildSurfaceMenu(menus);
    // The gift box over the house; the reveal over the box.
    BuildGiftMenu(menus);
    BuildGiftRewardMenu(menus);
    // The shops: the coin store opens from the wallet of any screen, the supermarket's among them.
    BuildSupermarketMenu(menus);
    BuildStoreMenu(menus);
    // The set moments of the house: the event's announcement and the review prompt at start-up, and the
    // death screen, which the reset's question covers.
    PromptMenuTemplates::BuildEventMenu(menus);
    PromptMenuTemplates::BuildReviewMenu(menus);
    PromptMenuTemplates::BuildDeathMenu(menus);
    Orvalis::BuildAchievementNotificationMenu(menus);
    StatusDisplayTemplates::BuildWhiteScreen(menus);
    StatusDisplayTemplates::BuildLoadingMenu(menus);
    Orvalis::BuildMessageMenu(menus);
    BuildSettingsResetTutorialButton(*Orvalis::BuildSettingsMenu(menus));
    Orvalis::BuildNotificationMenu(menus);
    BuildTutorialMenu(menus);
    return canvas;
}
