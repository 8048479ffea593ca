// SPDX-License-Identifier: MIT
#include "framework/Management/Interface/InterfaceManager.h"

#include "engine/Scene/Object.h"
#include "engine/UI/CanvasScaler.h"
#include "framework/Menu/MenuWidgets.h"

namespace Orvalis {

void InterfaceManager::SetScale(float scale)
{
    // The base is the reference every menu is designed against; a fixed base of another size would
    // re-lay every canvas out at start-up and push the menus past the screen's edges.
    const engine::Vector2 reference{MenuWidgets::referenceWidth, MenuWidgets::referenceHeight * scale};
    for (engine::CanvasScaler* scaler : engine::Object::FindObjectsOfType<engine::CanvasScaler>(true)) {
        scaler->referenceResolution(reference);
    }
}

} // namespace Orvalis
