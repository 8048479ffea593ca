// SPDX-License-Identifier: MIT
#pragma once

#include "base/Result.h"
#include "engine/Data/Field.h"

#include <string>
#include <string_view>
#include <tuple>

namespace Orvalis {

// The player's device settings, kept as one JSON object in the local key-value store. Owned by
// SettingsManager. The locale is a position in the offered list of locales, not a language code.
struct SettingsData {
    int locale = 0;
    int quality = 0;
    float interfaceScale = 1.0f; // 1 is the reference size; larger gives a smaller interface
    int masterVolume = 100;      // volumes are 0..100
    int musicVolume = 100;
    int ambientVolume = 100;
    int sfxVolume = 100;

    static constexpr auto fields = std::tuple{engine::Field{"locale", &SettingsData::locale},
                                              engine::Field{"quality", &SettingsData::quality},
                                              engine::Field{"interfaceScale", &SettingsData::interfaceScale},
                                              engine::Field{"masterVolume", &SettingsData::masterVolume},
                                              engine::Field{"musicVolume", &SettingsData::musicVolume},
                                              engine::Field{"ambientVolume", &SettingsData::ambientVolume},
                                              engine::Field{"sfxVolume", &SettingsData::sfxVolume}};

    // The first-start record: the locale and quality in force now, scale 1 and full volumes.
    static SettingsData Defaults(int currentLocale, int currentQuality);

    // Reads a stored text. A field that is missing or of the wrong type keeps its value in `defaults`
    // (a missing volume must not mute the game, nor a missing scale collapse the interface). Fails only
    // when the text is not a JSON object.
    static engine::Result<SettingsData> Parse(std::string_view text, const SettingsData& defaults);
    std::string ToText() const;
};

} // namespace Orvalis
