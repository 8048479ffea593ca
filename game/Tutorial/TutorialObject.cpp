// SPDX-License-Identifier: MIT
#include "game/Tutorial/TutorialObject.h"

#include "game/Tutorial/TutorialManager.h"

// Stores the step key and target kind, hands each reported use to the shared OnInteract event when
// it has listeners, and presents itself to TutorialManager on enable.
void TutorialObject::Setup(std::string tutorialKey, Type targetType)
{
    step = std::move(tutorialKey);
    kind = targetType;
}

void TutorialObject::Interact(int interactionId)
{
    if (OnInteract.listenerCount() > 0) {
        OnInteract.Raise(this, interactionId);
    }
}

void TutorialObject::OnEnable()
{
    TutorialManager::instance()->SetupObject(this);
}
