// SPDX-License-Identifier: MIT
// The settings record as the local store hands it back, read over the first-start defaults.
#include "fuzz/FuzzSupport.h"

#include "framework/Management/Settings/SettingsData.h"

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
    const Orvalis::SettingsData defaults = Orvalis::SettingsData::Defaults(0, 0);
    engine::Result<Orvalis::SettingsData> settings = Orvalis::SettingsData::Parse(text, defaults);
    if (!settings) {
        return 0;
    }
    // The record is saved when the settings menu closes: what it saves must read back the same.
    std::string saved = settings->ToText();
    engine::Result<Orvalis::SettingsData> reread = Orvalis::SettingsData::Parse(saved, defaults);
    fuzz::Require(reread.ok(), "saved settings read back");
    fuzz::Require(reread->ToText() == saved, "saved settings read back unchanged");
    return 0;
}
