// SPDX-License-Identifier: MIT
#include "game/Menu/SurfaceMenuElement.h"

#include "game/Data/SurfaceData.h"
#include "game/House/Room.h"
#include "game/House/Surface.h"

void SurfaceMenuElement::Setup(Surface* surface, const SurfaceData& surfaceData, Callback callback)
{
    place = surface;
    chosen = &surfaceData;
    SetupRow(surfaceData, "Surface", std::move(callback));
}

const CatalogueBuyFlow::Screen& SurfaceMenuElement::screen() const
{
    // Coverings ask the furniture question: there is no question of their own.
    static const CatalogueBuyFlow::Screen coverings{"purchase_furniture", {}};
    return coverings;
}

CatalogueMenuElement::Callback SurfaceMenuElement::Applying() const
{
    return [place = place, covering = chosen] { SetSurface(place.get(), *covering); };
}

void SurfaceMenuElement::SetSurface(Surface* surface, const SurfaceData& surfaceData)
{
    if (surface == nullptr) {
        return;
    }
    // The screen lists coverings of one type only, so the chosen covering's type is the surface's; it is
    // read from the covering because a surface may show none yet.
    Room* room = surface->room();
    if (surfaceData.type == SurfaceType::Wall && room != nullptr) {
        for (Surface* wall : {room->leftWall(), room->rightWall()}) {
            if (wall != nullptr) {
                wall->SetSurface(&surfaceData);
            }
        }
    } else {
        surface->SetSurface(&surfaceData);
    }
    surface->Save();
}
