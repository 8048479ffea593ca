// SPDX-License-Identifier: MIT
#include "engine/UI/Selectable.h"

#include "engine/UI/CanvasGroup.h"
#include "engine/UI/RectTransform.h"

namespace engine {

// Decides whether a control may react, asking the canvas groups only once its own flag and active
// state allow it.
bool Selectable::IsInteractable() const
{
    return interactableFlag && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

// Null when the object has a plain Transform, so callers must test the result.
RectTransform* Selectable::rectTransform() const
{
    return dynamic_cast<RectTransform*>(transform());
}

} // namespace engine
