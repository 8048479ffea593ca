// SPDX-License-Identifier: MIT
#include "game/Management/GameManager.h"

#include "base/Log.h"
#include "engine/App/Application.h"
#include "engine/App/Time.h"
#include "engine/Core/Numeric.h"
#include "engine/Net/HttpClient.h"
#include "engine/Scene/Handle.h"
#include "framework/Management/Achievement/AchievementManager.h"
#include "framework/Management/Storage/StorageManager.h"
#include "game/Management/LevelManager.h"

#include <chrono>
#include <thread>
#include <utility>

namespace {

// Keeps the player's record in memory and limits how often it is written to storage. Initialize
// loads the record or creates one; the setters then change it and raise events, and a separate
// Save writes it. Save writes at once or, during the cooldown, only sets `needToSave`, which
// Update acts on when the time is up. Pausing, quitting and the storage's save-now event go
// through WritePending, which skips the cooldown. `savesInFlight` counts unanswered writes so that
// quitting can wait for them.
constexpr int newGameCoins = 300;
constexpr int newGameGems = 0;
constexpr const char* newPetName = "Pibo";

} // namespace

void GameManager::Awake()
{
    // Both hooks hold a handle instead of `this`, so a call that comes after the manager is gone
    // finds null and does nothing.
    const engine::Handle<GameManager> self(this);
    quitHook = engine::Application::AddQuitHook([self] {
        if (GameManager* manager = self.get()) {
            manager->OnQuit();
        }
    });
    // The account is about to stop taking saves until it is activated again: the cooldown cannot wait.
    saveNow = Orvalis::StorageManager::onSaveNow.Add([self] {
        if (GameManager* manager = self.get()) {
            manager->WritePending();
        }
    });
}

void GameManager::OnDestroy()
{
    quitHook.Reset();
    saveNow.Reset();
}

void GameManager::Initialize(Callback callback)
{
    Orvalis::StorageManager* storage = Orvalis::StorageManager::instance();
    // Only a missing record leads to a new game. One that exists but fails to load must end in an
    // error, or the new game's save would replace it.
    if (storage->Has<GameData>(gameKey)) {
        const engine::Handle<GameManager> self(this);
        storage->Load<GameData>(gameKey, [self,
                                          callback = std::move(callback)](std::optional<GameData> loaded) {
            // The callback is answered even when the manager is gone, so whoever started the
            // initialization is not left waiting.
            GameManager* manager = self.get();
            if (manager == nullptr) {
                callback(Orvalis::InitializationResponse(false, "error"));
                return;
            }
            if (!loaded) {
                engine::Log::Error("GameManager: the saved game could not be loaded");
                callback(Orvalis::InitializationResponse(false, "error"));
                return;
            }
            if (!IsPlayable(*loaded)) {
                // Starting a new game here would write it over whatever is left of the player's save.
                engine::Log::Error("GameManager: the saved game has no readable pet; it is left as it is");
                callback(Orvalis::InitializationResponse(false, "error"));
                return;
            }
            if (loaded->level == 0) {
                // Levels start at 1; a record without one (or with 0) keeps everything else the player
                // earned rather than stopping the game, and the next save writes the level back.
                engine::Log::Warning("GameManager: the saved game has no level; it is read as level 1");
                loaded->level = 1;
            }
            // The record is in place and its listeners have run before success is answered, so
            // whatever starts on that answer can read it.
            manager->SetGameData(std::move(*loaded));
            callback(Orvalis::InitializationResponse(true, "error"));
        });
        return;
    }
    SetGameData(GameData(newGameCoins, newGameGems, CharacterGameData(newPetName)));
    // Must follow SetGameData, since Save refuses to run without a record. On a fresh manager the
    // cooldown is 0, so this writes immediately.
    Save();
    callback(Orvalis::InitializationResponse(true, "error"));
    LevelManager::instance()->CheckAchievements();
}

bool GameManager::IsPlayable(const GameData& data)
{
    const CharacterGameData& pet = data.character;
    for (const CharacterStatGameData& need : {pet.health, pet.fun, pet.energy, pet.food, pet.hygiene}) {
        // With a maximum of 0, SetNeed would hold the need at 0 for good. Only the maximums are
        // tested, not the current values.
        if (need.max <= 0) {
            return false;
        }
    }
    return true;
}

void GameManager::SetGameData(GameData data)
{
    // Set before the event is raised, so listeners can already read the new record.
    record = std::move(data);
    OnLoadedData.Raise();
}

void GameManager::Save()
{
    if (!record) {
        engine::Log::Error("GameManager: a save was asked before the game was loaded; nothing to write");
        return;
    }
    // With a 3 second cooldown, a save at 0 s is written at once; saves at 1 s and 2 s only set
    // the flag, and a single write at about 3 s carries both changes.
    if (currentSaveCooldown > 0.0f) {
        needToSave = true;
        return;
    }
    Write();
}

void GameManager::Write()
{
    engine::Log::Debug("GameManager: Saving...");
    // The flag, the cooldown and the counter are set before the request goes out. Clearing the
    // flag later could wipe out a save asked for in the meantime, or the retry a failed answer
    // requests.
    needToSave = false;
    currentSaveCooldown = saveCooldown;
    ++savesInFlight;
    const engine::Handle<GameManager> self(this);
    Orvalis::StorageManager::instance()->Save<GameData>(gameKey, *record, [self](bool success) {
        GameManager* manager = self.get();
        // Counted down on failure as well as success, otherwise OnQuit would wait its full time
        // for a write that was already answered.
        if (manager != nullptr) {
            --manager->savesInFlight;
        }
        if (success || manager == nullptr) {
            return;
        }
        // Kept dirty and written again when the cooldown allows, so a lost write is never the last.
        engine::Log::Warning("GameManager: the game could not be saved; it will be written again");
        manager->needToSave = true;
        // Update does nothing once the cooldown has run out, so an answer that fails after, say, 4
        // s has to start it again or the retry would never happen. A cooldown still running is
        // left alone and the retry comes at its end.
        if (manager->currentSaveCooldown <= 0.0f) {
            manager->currentSaveCooldown = saveCooldown;
        }
    });
}

void GameManager::Update()
{
    if (currentSaveCooldown <= 0.0f) {
        return;
    }
    currentSaveCooldown -= engine::Time::deltaTime();
    // The last frame usually takes the cooldown slightly below 0, for example 0.01 - 0.016 =
    // -0.006, hence the comparison with `<=`. Save then finds the cooldown over and writes.
    if (currentSaveCooldown <= 0.0f && needToSave) {
        Save();
    }
}

// Writes only when a change is waiting, and the write starts a new cooldown. Without a pending
// change no request is sent.
void GameManager::WritePending()
{
    if (record && needToSave) {
        Write();
    }
}

void GameManager::OnApplicationPause(bool paused)
{
    // A paused application may be ended without another frame.
    if (paused) {
        WritePending();
    }
}

void GameManager::OnQuit()
{
    WritePending();
    // A write is only a request; give its reply a bounded time to come back before the process ends.
    // Only saves are waited for: another request left unanswered (a silent backend at start-up) holds
    // nothing of the player's.
    engine::HttpClient& http = engine::HttpClient::Default();
    // The steady clock keeps the limit right even if the system time is changed meanwhile.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(quitWriteWait);
    while (savesInFlight > 0 && std::chrono::steady_clock::now() < deadline) {
        // Polling lets the replies arrive while no more frames run; a save's answer lowers
        // `savesInFlight`, which ends the loop. Writes sent before quitting are waited for too. A
        // failed answer also ends the wait, and no retry follows.
        http.Poll();
        if (savesInFlight > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    if (savesInFlight > 0) {
        engine::Log::Warning("GameManager: quitting before the last save was answered");
    }
}

void GameManager::coins(int value)
{
    // The record must be loaded: dereferencing it while empty is undefined. The value is not
    // limited here, so callers decide what is allowed.
    record->coins = value;
    OnUpdatedCoins.Raise(value);
}

void GameManager::gems(int value)
{
    record->gems = value;
    OnUpdatedGems.Raise(value);
}

void GameManager::gifts(int value)
{
    record->gifts = value;
    OnUpdatedGifts.Raise(value);
}

void GameManager::SetNeed(CharacterStatGameData& need, int value)
{
    need.value = engine::ClampMinThenMax(value, 0, need.max);
    // The event does not say which need changed, so listeners have to read the needs again.
    OnUpdatedStates.Raise();
}

void GameManager::health(int value)
{
    SetNeed(record->character.health, value);
}

void GameManager::fun(int value)
{
    SetNeed(record->character.fun, value);
}

void GameManager::energy(int value)
{
    SetNeed(record->character.energy, value);
}

void GameManager::food(int value)
{
    SetNeed(record->character.food, value);
}

void GameManager::hygiene(int value)
{
    SetNeed(record->character.hygiene, value);
}

void GameManager::CheckAchievement(const std::string& achievementName, bool isAdditive, int score)
{
    Orvalis::AchievementManager* achievements = Orvalis::AchievementManager::instance();
    const Orvalis::AchievementData* achievement = achievements->achievements().Get(achievementName);
    if (achievement == nullptr || achievement->completed()) {
        return;
    }
    // An additive call ignores `score`. Otherwise, with a value of 4 and a maximum of 10, a score
    // of 12 stores 10, 7 stores 7, and 3 changes nothing, so progress never goes down.
    if (isAdditive) {
        achievements->Set(achievementName, achievement->value + 1);
    } else if (score >= achievement->maxValue) {
        achievements->Set(achievementName, achievement->maxValue);
    } else if (achievement->value < score) {
        achievements->Set(achievementName, score);
    }
}
