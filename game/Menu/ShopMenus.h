// SPDX-License-Identifier: MIT
#pragma once

// Where the wallet badges and the status display's store button lead: the coin store, or the clothes
// catalogue while storeOpensWardrobe is set (pibo --store-opens-wardrobe, until the bedroom's closet
// leads to the wardrobe); and the gift box. A menu that is already open is never opened again.
class ShopMenus {
public:
    static void OpenStore();
    static void OpenGifts();

    static void storeOpensWardrobe(bool value) { wardrobe = value; }

private:
    inline static bool wardrobe = false;
};
