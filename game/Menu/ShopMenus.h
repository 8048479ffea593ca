// SPDX-License-Identifier: MIT
#pragma once

// Where the wallet badges and the status display's store button lead: the store (the clothes catalogue
// until the store is in the house scene) and the gift box. A menu that is already open is never opened
// again.
class ShopMenus {
public:
    static void OpenStore();
    static void OpenGifts();
};
