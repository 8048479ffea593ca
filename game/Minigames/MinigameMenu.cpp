// SPDX-License-Identifier: MIT
#include "game/Minigames/MinigameMenu.h"

#include "framework/Menu/MessageMenu.h"
#include "game/Minigames/MinigameManager.h"

#include <string>

// Shows the running round's score and coins and offers a way out. The widgets must be handed over
// through parts before Open, which subscribes to the manager's update events and writes to them at
// once. Close drops those subscriptions, so a closed display no longer reacts.
void MinigameMenu::parts(const Parts& value)
{
    score = value.scoreText;
    coins = value.coinsText;
    close = value.closeButton;
}

void MinigameMenu::Open(Callback callback)
{
    // An opening that changes nothing must not add a second pair of listeners.
    if (isOpen()) {
        return;
    }
    scoreChanged =
        MinigameManager::OnUpdatedScore.Add([this](int value) { score->text(std::to_string(value)); });
    coinsChanged =
        MinigameManager::OnUpdatedCoins.Add([this](int value) { coins->text(std::to_string(value)); });
    MinigameManager* host = MinigameManager::instance();
    // The events report only changes, so the values already held have to be written once by hand.
    score->text(std::to_string(host->score()));
    coins->text(std::to_string(host->coins()));
    // Clears the listener of an earlier opening; otherwise one click would ask the question
    // several times.
    close->onClick().RemoveAllCodeListeners();
    close->onClick().AddListener([] {
        Orvalis::MessageMenu::instance()->Open(exitQuestion, std::function<void(bool)>([](bool leave) {
                                                   if (leave) {
                                                       // Leaving takes the normal end of a round, with no
                                                       // extra delay before the result screen.
                                                       MinigameManager::instance()->End(0.0f);
                                                   }
                                               }));
    });
    Menu<MinigameMenu>::Open(std::move(callback));
}

void MinigameMenu::Close(Callback callback)
{
    scoreChanged.Reset();
    coinsChanged.Reset();
    Menu<MinigameMenu>::Close(std::move(callback));
}
