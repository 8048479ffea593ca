// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Event.h"
#include "engine/Platform/DateTime.h"
#include "engine/Routine/Routine.h"
#include "engine/Tween/AnimationCurve.h"
#include "framework/Base/Singleton.h"
#include "framework/Management/Audio/AudioManager.h"
#include "game/Minigames/Minigame.h"
#include "game/Minigames/MinigameAsset.h"
#include "game/Minigames/MinigameEndResponse.h"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

// Runs one minigame round on top of the house and settles it into the saved game: shows the start
// screen, starts the round, takes the score and coins the minigame writes, and on End pays the
// wallet, the daily gift, experience and the pet's needs, saves, shows the result screen and hands
// the player's answer back. A scene singleton of the house scene, so it outlives the minigame scenes.
class MinigameManager : public Orvalis::Singleton<MinigameManager> {
public:
    using EndCallback = std::function<void(MinigameEndResponse)>;

    // A daily gift needs a round of at least this score.
    static constexpr int giftScore = 100;

    inline static engine::Event<> OnInitialize;
    inline static engine::Event<int> OnUpdatedScore;
    inline static engine::Event<int> OnUpdatedCoins;
    inline static engine::Event<int> OnUpdatedGems;
    inline static engine::Event<> OnEnd;

    // Prepares a round of `minigame` and opens its start screen. The callback hears Exit when the
    // player closes that screen, else the result screen's answer; once per round.
    void Initialize(Minigame minigame, EndCallback callback);

    // Ends the running round and settles it; the result screen opens `time` seconds later (never
    // before the next frame). Outside a running round it does nothing, so a round is settled once.
    void End(float time);

    // The running round's results. A write equal to the value held, or outside a running round (a
    // minigame still scoring after End), changes nothing.
    int score() const { return _score; }
    void score(int value);
    int coins() const { return _coins; }
    void coins(int value);
    int gems() const { return _gems; }
    void gems(int value);

    bool isOnGame() const { return onGame; }
    Minigame currentMinigame() const { return minigame; }

    // Scene data.
    engine::AnimationCurve curve;
    std::vector<MinigameAsset> minigames;
    Orvalis::AudioManager::Clip scoreAudio;
    Orvalis::AudioManager::Clip coinAudio;
    Orvalis::AudioManager::Clip gemAudio;
    Orvalis::AudioManager::Clip endAudio;

    // The first asset for `which`; null when the scene has none.
    const MinigameAsset* Asset(Minigame which) const;

    // The share x of a need's full effect that a round of `score` leaves: 1 at a score of 0 (or
    // below), falling to 0 at a score of `factor` or more. A factor of 0 or less counts as reached
    // by any positive score.
    static float RemainingShare(int score, float factor);
    // How much a need moves for the curve value `curveValue`: rounded half to even from
    // curveValue × scale, held to 0 .. max / 3. Fun scales by its maximum, the others by half of it.
    static int NeedChange(float curveValue, int scale, int max);
    // Whether a round ending at `now` may give the daily gift, with the date of the last one given
    // (none when never). Compared by calendar date, year included.
    static bool GiftAvailable(std::optional<engine::DateTime> lastGift, const engine::DateTime& now);

private:
    void StartRound(EndCallback callback);
    void ChangeNeeds(int roundScore);
    engine::Routine ShowResult(float time, int roundScore, int roundCoins, int roundGems, int gifts);
    void Answer(MinigameEndResponse response);

    Minigame minigame = Minigame::Highway;
    int _score = 0;
    int _coins = 0;
    int _gems = 0;
    bool onGame = false;
    EndCallback currentCallback;
};
