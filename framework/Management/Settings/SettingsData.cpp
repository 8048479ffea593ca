// SPDX-License-Identifier: MIT
#include "framework/Management/Settings/SettingsData.h"

#include "base/Log.h"
#include "engine/Data/JsonRecord.h"

#include <fmt/ranges.h>

namespace Orvalis {

// Builds, reads and writes the settings record, with JsonRecord doing the conversion. Parse lays
// the stored fields over the defaults it is given, and ToText produces the text it can read back.
SettingsData SettingsData::Defaults(int currentLocale, int currentQuality)
{
    SettingsData data;
    data.locale = currentLocale;
    data.quality = currentQuality;
    return data;
}

engine::Result<SettingsData> SettingsData::Parse(std::string_view text, const SettingsData& defaults)
{
    engine::Result<engine::Json> json = engine::JsonRecord::ParseObject(text);
    if (!json) {
        return engine::Result<SettingsData>::Fail(json.error());
    }
    // Starting from a copy means a text holding only musicVolume 40 changes that one field.
    SettingsData data = defaults;
    engine::ReadReport report = engine::JsonRecord::FromJson(json.value(), data);
    // Wrongly typed fields cause a warning, not a failure.
    if (!report.clean()) {
        engine::Log::Warning("SettingsData: kept the defaults of fields of the wrong type: {}",
                             fmt::join(report.wrongFields, ", "));
    }
    return engine::Result<SettingsData>::Ok(data);
}

std::string SettingsData::ToText() const
{
    return engine::JsonRecord::ToText(*this);
}

} // namespace Orvalis
