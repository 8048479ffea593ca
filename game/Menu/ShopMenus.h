// SPDX-License-Identifier: MIT
#pragma once

// Where the wallet badges and the status display's store button lead. Until the store is in the house
// scene they open the clothes catalogue; the gift box is not there yet, and a tap says so in the log.
// A menu that is already open is never opened again.
class ShopMenus {
public:
    static void OpenStore();
    static void OpenGifts();
};
