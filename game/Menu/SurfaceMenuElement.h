// SPDX-License-Identifier: MIT
#pragma once

#include "game/Menu/CatalogueMenuElement.h"

#include "engine/Scene/Handle.h"

class Surface;
struct SurfaceData;

// One row of the coverings screen; choosing it covers both walls of the room, or its floor, and saves the
// room. Built by BuildSurfaceMenuElement.
class SurfaceMenuElement : public CatalogueMenuElement {
public:
    // `callback` closes the screen once the covering is on.
    void Setup(Surface* surface, const SurfaceData& surfaceData, Callback callback);

    const SurfaceData* surfaceData() const { return chosen; }

protected:
    const CatalogueBuyFlow::Screen& screen() const override;
    Callback Applying() const override;

private:
    // A wall covering goes on both walls of the surface's room, a floor covering on the surface itself.
    static void SetSurface(Surface* surface, const SurfaceData& surfaceData);

    engine::Handle<Surface> place;
    const SurfaceData* chosen = nullptr;
};
