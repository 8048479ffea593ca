// SPDX-License-Identifier: MIT
// A saved game as the backend hands it back: read into GameData, its dates read, then written again.
#include "fuzz/FuzzSupport.h"

#include "engine/Data/JsonRecord.h"
#include "game/Data/GameData.h"
#include "game/Data/GameDate.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::Result<GameData> record = engine::JsonRecord::FromText<GameData>(text);
    if (!record) {
        return 0;
    }
    for (const std::string* date :
         {&record->lastGiftAdDate, &record->lastMinigameDate, &record->lastSaveDate}) {
        GameDate::Parse(*date);
    }
    // A record the game took in is saved again at the next change: that save must read back unchanged.
    std::string saved = engine::JsonRecord::ToText(record.value());
    engine::ReadReport report;
    engine::Result<GameData> reread = engine::JsonRecord::FromText<GameData>(saved, &report);
    fuzz::Require(reread.ok() && report.clean(), "a saved game reads back without refusals");
    fuzz::Require(engine::JsonRecord::ToText(reread.value()) == saved, "a saved game reads back unchanged");
    return 0;
}
