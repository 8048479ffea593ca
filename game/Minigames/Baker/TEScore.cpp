// SPDX-License-Identifier: MIT
#include "game/Minigames/Baker/TEScore.h"

#include "framework/Management/Audio/AudioManager.h"
#include "game/Minigames/Baker/TEPlayerCharacter.h"
#include "game/Minigames/MinigameManager.h"

// Plays the clip and adds points to the host's score before AddScore counts the pickup, which lays
// the next one.
void TEScore::Take(TEPlayerCharacter& pet)
{
    Orvalis::AudioManager::instance()->PlaySfx(scoreAudioClip);
    MinigameManager* host = MinigameManager::instance();
    host->score(host->score() + points);
    pet.AddScore();
}
