// SPDX-License-Identifier: MIT
#include "game/Minigames/MinigameManager.h"

#include "base/Log.h"
#include "engine/Core/Numeric.h"
#include "engine/Platform/LocalClock.h"
#include "engine/Routine/Routines.h"
#include "engine/Routine/Waits.h"
#include "framework/Management/Achievement/AchievementManager.h"
#include "framework/Menu/MessageMenu.h"
#include "game/Data/GameDate.h"
#include "game/Management/GameManager.h"
#include "game/Management/LevelManager.h"
#include "game/Minigames/MinigameMenu.h"
#include "game/Minigames/MinigameResultMenu.h"
#include "game/Minigames/MinigameStartMenu.h"

#include <algorithm>
#include <array>

namespace {

// Carries a minigame round from its start screen to the player's answer. Initialize resets the
// results and waits for the start screen, and StartRound then opens the display, starts the music
// and announces the round. While the onGame flag is set, the score, coin and gem setters store
// changes and raise events; End clears it, settles everything into the game data and saves.
// ShowResult later opens the result screen, whose response reaches the waiting callback through
// Answer.
constexpr std::array<const char*, 4> playCountAchievements{
    "achievement_minigame_1", "achievement_minigame_2", "achievement_minigame_3", "achievement_minigame_4"};

} // namespace

void MinigameManager::Initialize(Minigame which, EndCallback callback)
{
    minigame = which;
    // The fields are cleared directly, not through the setters, so no update events or pick-up
    // sounds go out. The display reads the zeros when it opens.
    _score = 0;
    _coins = 0;
    _gems = 0;
    onGame = true;
    MinigameStartMenu* start = MinigameStartMenu::instance();
    if (start == nullptr) {
        engine::Log::Error("MinigameManager: no start menu in the scene; the round starts at once");
        StartRound(std::move(callback));
        return;
    }
    start->Open(which, [this, callback = std::move(callback)](bool play) {
        if (play) {
            StartRound(callback);
            return;
        }
        // Closed before playing: nothing to settle, and End must not pay a round never played.
        onGame = false;
        if (callback) {
            callback(MinigameEndResponse::Exit);
        }
    });
}

// Reached from the start screen's yes, or directly when there is no such screen. Everything a
// listener of OnInitialize may rely on is set up first, so raising that event has to stay the last
// step.
void MinigameManager::StartRound(EndCallback callback)
{
    Orvalis::AchievementManager* achievements = Orvalis::AchievementManager::instance();
    for (const char* name : playCountAchievements) {
        const Orvalis::AchievementData* record = achievements->achievements().Get(name);
        // Every play-count achievement not yet completed advances by one per started round;
        // missing or completed records are left alone.
        if (record != nullptr && !record->completed()) {
            achievements->Set(name, record->value + 1);
        }
    }
    if (MinigameMenu* display = MinigameMenu::instance()) {
        display->Open();
    }
    currentCallback = std::move(callback);
    const MinigameAsset* asset = Asset(minigame);
    // Without an asset for this minigame, a null clip is passed instead of a track.
    Orvalis::AudioManager::instance()->PlayMusic(asset != nullptr ? asset->music : nullptr, 1.0f);
    OnInitialize.Raise();
}

void MinigameManager::score(int value)
{
    if (!onGame || value == _score) {
        return;
    }
    _score = value;
    OnUpdatedScore.Raise(value);
}

void MinigameManager::coins(int value)
{
    if (!onGame || value == _coins) {
        return;
    }
    _coins = value;
    OnUpdatedCoins.Raise(value);
    Orvalis::AudioManager::instance()->PlaySfx(coinAudio);
}

void MinigameManager::gems(int value)
{
    if (!onGame || value == _gems) {
        return;
    }
    _gems = value;
    OnUpdatedGems.Raise(value);
    Orvalis::AudioManager::instance()->PlaySfx(gemAudio);
}

// Settles in a fixed order: close the round, pay the wallet, gift, experience and needs, then save
// once, so that a single save covers it all.
void MinigameManager::End(float time)
{
    if (!onGame) {
        return;
    }
    // Cleared before any payment, so a second End, or a late score or coin write set off from here
    // on, is ignored.
    onGame = false;
    engine::Log::Info("MinigameManager: {} round ended with score {}, {} coins and {} gems",
                      MinigameName(minigame), _score, _coins, _gems);
    Orvalis::AudioManager* audio = Orvalis::AudioManager::instance();
    audio->PlaySfx(endAudio);
    audio->PlayAmbient(nullptr, 1.0f);

    GameManager* game = GameManager::instance();
    if (_coins > 0) {
        game->coins(game->coins() + _coins);
    }
    if (_gems > 0) {
        game->gems(game->gems() + _gems);
    }
    int gifts = 0;
    GameData& record = game->gameData();
    const engine::DateTime now = engine::LocalClock::Now();
    // The date is stamped only when a gift is really given. A round of 99 points leaves it
    // untouched, and a later round of 100 on the same day can still earn the gift.
    if (_score >= giftScore && GiftAvailable(GameDate::Parse(record.lastMinigameDate), now)) {
        game->gifts(game->gifts() + 1);
        record.lastMinigameDate = GameDate::ToText(now);
        gifts = 1;
    }
    // Integer division drops the remainder: a score of 57 gives 5 experience, and one below 10
    // gives none.
    LevelManager::instance()->ModifyXp(_score / 10);
    ChangeNeeds(_score);
    game->Save();
    // The values of this moment: the minigame scene runs on until the result screen opens.
    engine::Routines::Start(*this, ShowResult(time, _score, _coins, _gems, gifts));
}

void MinigameManager::ChangeNeeds(int roundScore)
{
    const MinigameAsset* asset = Asset(minigame);
    if (asset == nullptr) {
        engine::Log::Error("MinigameManager: no asset for {}; the needs stay as they are",
                           MinigameName(minigame));
        return;
    }
    GameManager* game = GameManager::instance();
    // Chains the three steps for one need: score to remaining share, share through the curve,
    // curve value to points. With a maximum of 100 and a curve value of 0.5, fun would move 50 but
    // is held to 33, while a halved need moves 25.
    const auto change = [&](float factor, int max, bool halved) {
        const float share = curve.Evaluate(RemainingShare(roundScore, factor));
        return NeedChange(share, halved ? max / 2 : max, max);
    };
    // Fun goes up while the other three go down, which is why only the signs and the halving
    // differ.
    game->fun(game->fun() + change(asset->funFactor, game->maxFun(), false));
    game->energy(game->energy() - change(asset->energyFactor, game->maxEnergy(), true));
    game->food(game->food() - change(asset->foodFactor, game->maxFood(), true));
    game->hygiene(game->hygiene() - change(asset->hygieneFactor, game->maxHygiene(), true));
}

// The results arrive as values, so they live in the routine across the wait even if the manager's
// own fields change meanwhile.
engine::Routine MinigameManager::ShowResult(float time, int roundScore, int roundCoins, int roundGems,
                                            int gifts)
{
    co_await engine::Seconds{time}; // lasts at least until the next frame, also for 0
    // An exit confirmation still on screen goes without answering.
    if (Orvalis::MessageMenu* message = Orvalis::MessageMenu::instance()) {
        message->Close();
    }
    MinigameResultMenu* result = MinigameResultMenu::instance();
    if (result == nullptr) {
        engine::Log::Error("MinigameManager: no result menu in the scene; the round answers Exit");
        Answer(MinigameEndResponse::Exit);
        co_return;
    }
    result->Open(minigame, roundScore, roundCoins, roundGems, gifts,
                 [this](MinigameEndResponse response) { Answer(response); });
}

void MinigameManager::Answer(MinigameEndResponse response)
{
    if (MinigameMenu* display = MinigameMenu::instance()) {
        display->Close();
    }
    // The callback is moved out and the member emptied before the call, so a callback that starts
    // a new round can store its own without it being wiped afterwards. It also means one answer
    // per round. OnEnd follows once the callback has returned.
    EndCallback callback = std::move(currentCallback);
    currentCallback = nullptr;
    if (callback) {
        callback(response);
    }
    OnEnd.Raise();
}

// The pointer refers into the minigames list, so it holds only as long as that list is not
// changed.
const MinigameAsset* MinigameManager::Asset(Minigame which) const
{
    const auto found = std::find_if(minigames.begin(), minigames.end(),
                                    [which](const MinigameAsset& asset) { return asset.minigame == which; });
    return found != minigames.end() ? &*found : nullptr;
}

float MinigameManager::RemainingShare(int score, float factor)
{
    if (score <= 0) {
        return 1.0f;
    }
    // Written as a negated comparison so that a NaN factor is caught along with zero and negative
    // ones, before the division.
    if (!(factor > 0.0f)) {
        return 0.0f;
    }
    const float reached = static_cast<float>(score) / factor;
    // A score of 125 with a factor of 500 leaves 0.75; a score of 800 reaches 1.6, is capped at 1
    // and leaves 0.
    return 1.0f - std::min(reached, 1.0f);
}

int MinigameManager::NeedChange(float curveValue, int scale, int max)
{
    const int change = engine::RoundToInt(static_cast<double>(curveValue) * static_cast<double>(scale));
    // A negative curve value ends up as 0, so a need never moves against its intended direction.
    // The cap uses integer division: a maximum of 100 allows at most 33.
    return engine::ClampMinThenMax(change, 0, max / 3);
}

bool MinigameManager::GiftAvailable(std::optional<engine::DateTime> lastGift, const engine::DateTime& now)
{
    if (!lastGift.has_value()) {
        return true;
    }
    // Any differing part makes it another day, so a gift at 23:50 does not block one at 00:10.
    return lastGift->year != now.year || lastGift->month != now.month || lastGift->day != now.day;
}
