// SPDX-License-Identifier: MIT
#include "framework/Management/Achievement/AchievementBacklog.h"

#include "base/Log.h"
#include "engine/Data/JsonRecord.h"
#include "engine/Storage/KeyValueStore.h"

namespace Orvalis {
namespace {

// The whole backlog: {"account": {"name": value}}. An unreadable text counts as empty.
engine::Json ReadAll(const engine::KeyValueStore& store)
{
    engine::Result<engine::Json> all =
        engine::JsonRecord::ParseObject(store.GetString(AchievementBacklog::key, "{}"));
    return all ? all.value() : engine::Json::object();
}

void WriteAll(engine::KeyValueStore& store, const engine::Json& all)
{
    engine::Status written = store.SetString(AchievementBacklog::key, engine::JsonRecord::Dump(all));
    if (!written) {
        engine::Log::Error("AchievementBacklog: unsent achievement values not kept: {}", written.error());
    }
}

} // namespace

std::map<std::string, int> AchievementBacklog::For(const std::string& account) const
{
    std::map<std::string, int> entries;
    engine::Json all = ReadAll(*store);
    auto found = all.find(account);
    if (found == all.end() || !found->is_object()) {
        return entries;
    }
    for (const auto& [name, value] : found->items()) {
        if (value.is_number_integer()) {
            entries[name] = value.get<int>();
        }
    }
    return entries;
}

void AchievementBacklog::Remember(const std::string& account, const std::string& name, int value)
{
    engine::Json all = ReadAll(*store);
    engine::Json& entries = all[account];
    if (!entries.is_object()) {
        entries = engine::Json::object();
    }
    if (entries.contains(name) && entries[name].is_number_integer() && entries[name].get<int>() >= value) {
        return;
    }
    entries[name] = value;
    WriteAll(*store, all);
}

void AchievementBacklog::Confirm(const std::string& account, const std::string& name, int value)
{
    engine::Json all = ReadAll(*store);
    auto entries = all.find(account);
    if (entries == all.end() || !entries->is_object() || !entries->contains(name)) {
        return;
    }
    const engine::Json& kept = (*entries)[name];
    if (kept.is_number_integer() && kept.get<int>() > value) {
        return;
    }
    entries->erase(name);
    if (entries->empty()) {
        all.erase(entries);
    }
    WriteAll(*store, all);
}

void AchievementBacklog::Carry(const std::string& from, const std::string& to)
{
    engine::Json all = ReadAll(*store);
    if (from == to || !all.contains(from)) {
        return;
    }
    engine::Json merged = all.contains(to) && all[to].is_object() ? all[to] : engine::Json::object();
    if (all[from].is_object()) {
        for (const auto& [name, value] : all[from].items()) {
            const bool keptLarger = merged.contains(name) && merged[name].is_number_integer() &&
                                    value.is_number_integer() && merged[name].get<int>() >= value.get<int>();
            if (value.is_number_integer() && !keptLarger) {
                merged[name] = value;
            }
        }
    }
    all.erase(from);
    if (!merged.empty()) {
        all[to] = std::move(merged);
    }
    WriteAll(*store, all);
}

} // namespace Orvalis
