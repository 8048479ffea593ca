// SPDX-License-Identifier: MIT
#include "game/Minigames/Skyscraper/BBUIManager.h"

#include "engine/UI/Text.h"
#include "game/Minigames/Skyscraper/BBGameManager.h"

#include <string>

// Shows the starting health once, then writes each value that OnFallenBlock reports while the
// component is enabled; without a text handle Show does nothing.
void BBUIManager::Start()
{
    if (gameManager) {
        Show(gameManager->initialHealth);
    }
}

void BBUIManager::OnEnable()
{
    fallenBlock = BBGameManager::OnFallenBlock.Add([this](int health) { Show(health); });
}

void BBUIManager::OnDisable()
{
    fallenBlock.Reset();
}

void BBUIManager::Show(int health)
{
    if (healthText) {
        healthText->text(std::to_string(health));
    }
}
