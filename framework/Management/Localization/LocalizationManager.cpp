// SPDX-License-Identifier: MIT
#include "framework/Management/Localization/LocalizationManager.h"

#include "engine/Data/StringTables.h"
#include "engine/Platform/Culture.h"

namespace Orvalis {

// Forwards every call to the engine's string tables and keeps no language state of its own, so the
// selected locale lives in the tables. Other tables have to be set before Initialize, which loads
// whichever ones the pointer names at that moment.
LocalizationManager::LocalizationManager() : source(&engine::StringTables::Default())
{
}

void LocalizationManager::Initialize(Callback callback)
{
    // The tables answer on a later frame's poll, so the frame loop runs on while they load.
    source->Initialize(engine::Culture::Current().name(),
                       [callback = std::move(callback)](engine::Status status) {
                           // The lambda holds only the callback and not the service, so a late
                           // answer touches no member.
                           if (callback) {
                               callback(InitializationResponse(status.ok(), "error"));
                           }
                       });
}

std::string LocalizationManager::Translate(std::string_view table, std::string_view key) const
{
    return source->Translate(table, key);
}

int LocalizationManager::locale() const
{
    return source->selectedLocale();
}

void LocalizationManager::locale(int value)
{
    // Skips selecting the current language again, so setting the same index twice does no work.
    if (value != locale()) {
        source->SelectLocale(value);
    }
}

std::string LocalizationManager::localeCode() const
{
    const int index = locale();
    const auto& offered = source->locales();
    // Index -1, before a selection, and an index past the end both give an empty code.
    return index >= 0 && static_cast<std::size_t>(index) < offered.size()
               ? offered[static_cast<std::size_t>(index)].code
               : std::string();
}

// Names keep the order of the tables' locales, so a position in this list can be passed straight
// to locale(int).
std::vector<std::string> LocalizationManager::locales() const
{
    std::vector<std::string> names;
    for (const engine::Locale& available : source->locales()) {
        names.push_back(available.displayName);
    }
    return names;
}

} // namespace Orvalis
