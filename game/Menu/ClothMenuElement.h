// SPDX-License-Identifier: MIT
#pragma once

#include "game/Menu/CatalogueMenuElement.h"

struct ClothData;

// One row of the clothes screen; choosing it dresses the pet. Built by BuildClothMenuElement.
class ClothMenuElement : public CatalogueMenuElement {
public:
    // `callback` closes the screen once the cloth has been put on.
    void Setup(const ClothData& clothData, Callback callback);

    const ClothData* cloth() const { return chosen; }

protected:
    const CatalogueBuyFlow::Screen& screen() const override;
    Callback Applying() const override;

private:
    const ClothData* chosen = nullptr;
};
