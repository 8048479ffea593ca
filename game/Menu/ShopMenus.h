// SPDX-License-Identifier: MIT
#pragma once

// Where the wallet badges and the status display's store button lead. The store and the gift box are
// menus of their own; until they are in the house scene a tap says so in the log and nothing opens.
// A menu that is already open is never opened again.
class ShopMenus {
public:
    static void OpenStore();
    static void OpenGifts();
};
