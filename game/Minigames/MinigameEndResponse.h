// SPDX-License-Identifier: MIT
#pragma once

// The player's answer on the result screen: leave the minigame or play it again.
enum class MinigameEndResponse { Exit = 0, Restart = 1 };
