// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Event.h"
#include "framework/Base/IInitializable.h"
#include "framework/Base/Singleton.h"
#include "game/Data/GameData.h"

#include <optional>
#include <string>

// Owns the signed-in player's saved game: loads it at start-up or starts a new one, offers the wallet,
// the gift counters and the pet's needs, and writes the record to remote storage at most once every
// saveCooldown seconds. A service of the house scene, alive for the whole run; a start-up step after
// StorageManager.
class GameManager : public Orvalis::Singleton<GameManager>, public Orvalis::IInitializable {
public:
    inline static engine::Event<> OnLoadedData;
    inline static engine::Event<int> OnUpdatedCoins;
    inline static engine::Event<int> OnUpdatedGems;
    inline static engine::Event<int> OnUpdatedGifts;
    inline static engine::Event<> OnUpdatedStates;

    static constexpr const char* gameKey = "Game";
    static constexpr float saveCooldown = 3.0f;
    // How long quitting waits for the last write's reply, in real seconds.
    static constexpr double quitWriteWait = 5.0;

    // Loads the stored record, or starts a new game and writes it at once. A record that cannot be
    // read fails start-up with "error" and is left untouched in storage.
    void Initialize(Callback callback) final;

    // Writes now when no write happened in the last saveCooldown seconds, else once when that time is
    // up, carrying the state of that moment. Never blocks; a failed write is tried again later.
    void Save();

    // The live record; the house, the pet's appearance, the gift box and the minigame host change
    // their entries in place and then call Save. Empty until Initialize has set it.
    bool hasGameData() const { return record.has_value(); }
    GameData& gameData() { return *record; }
    const GameData& gameData() const { return *record; }

    // Stored as given, then the matching event is raised with the new value. None of them saves.
    int coins() const { return record->coins; }
    void coins(int value);
    int gems() const { return record->gems; }
    void gems(int value);
    int gifts() const { return record->gifts; }
    void gifts(int value);
    int openedGifts() const { return record->openedGifts; }
    void openedGifts(int value) { record->openedGifts = value; }

    // Stored held to 0 .. the need's maximum (below 0 gives 0, then above the maximum gives the
    // maximum), then OnUpdatedStates is raised, also when nothing changed. None of them saves.
    int health() const { return record->character.health.value; }
    void health(int value);
    int fun() const { return record->character.fun.value; }
    void fun(int value);
    int energy() const { return record->character.energy.value; }
    void energy(int value);
    int food() const { return record->character.food.value; }
    void food(int value);
    int hygiene() const { return record->character.hygiene.value; }
    void hygiene(int value);
    int maxHealth() const { return record->character.health.max; }
    int maxFun() const { return record->character.fun.max; }
    int maxEnergy() const { return record->character.energy.max; }
    int maxFood() const { return record->character.food.max; }
    int maxHygiene() const { return record->character.hygiene.max; }

    // Advances one achievement: by one when additive, else up to `score` (at most its maximum).
    // A completed achievement, or a name without a record, is left alone.
    static void CheckAchievement(const std::string& achievementName, bool isAdditive, int score);

    // Whether a readable game could be loaded from this record: a stored pet always has every
    // maximum above 0, so a record without one is damage, not a game.
    static bool IsPlayable(const GameData& data);

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    void SetGameData(GameData data);
    void Write();
    // Writes a pending change now, cooldown or not: the application is leaving the foreground.
    void WritePending();
    void OnQuit();
    void SetNeed(CharacterStatGameData& need, int value);

    std::optional<GameData> record;
    bool needToSave = false;
    int savesInFlight = 0; // writes sent whose answer has not come back
    float currentSaveCooldown = 0.0f;
    engine::Subscription quitHook;
    engine::Subscription saveNow;
};
