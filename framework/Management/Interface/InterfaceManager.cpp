// SPDX-License-Identifier: MIT
#include "framework/Management/Interface/InterfaceManager.h"

#include "engine/Scene/Object.h"
#include "engine/UI/CanvasScaler.h"

namespace Orvalis {

void InterfaceManager::SetScale(float scale)
{
    for (engine::CanvasScaler* scaler : engine::Object::FindObjectsOfType<engine::CanvasScaler>(true)) {
        scaler->referenceResolution({referenceSide, referenceSide * scale});
    }
}

} // namespace Orvalis
