// SPDX-License-Identifier: MIT
#pragma once

#include "game/Menu/CatalogueMenuElement.h"

struct ComplementData;

// One row of the complements screen; choosing it puts the hat, face or back piece on the pet. Built by
// BuildComplementMenuElement.
class ComplementMenuElement : public CatalogueMenuElement {
public:
    // `callback` closes the screen once the complement has been put on.
    void Setup(const ComplementData& complementData, Callback callback);

    const ComplementData* complement() const { return chosen; }

protected:
    const CatalogueBuyFlow::Screen& screen() const override;
    Callback Applying() const override;

private:
    const ComplementData* chosen = nullptr;
};
