// SPDX-License-Identifier: MIT
#pragma once

#include "game/Menu/CatalogueMenuElement.h"

struct SkinData;

// One row of the skins screen; choosing it gives the pet that coat. Built by BuildSkinMenuElement.
class SkinMenuElement : public CatalogueMenuElement {
public:
    // `callback` closes the screen once the skin is on.
    void Setup(const SkinData& skinData, Callback callback);

    const SkinData* skin() const { return chosen; }

protected:
    const CatalogueBuyFlow::Screen& screen() const override;
    Callback Applying() const override;

private:
    const SkinData* chosen = nullptr;
};
