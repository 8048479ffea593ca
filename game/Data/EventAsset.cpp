// SPDX-License-Identifier: MIT
#include "game/Data/EventAsset.h"

#include "base/Log.h"
#include "engine/Data/JsonRecord.h"
#include "engine/Platform/LocalClock.h"

#include <fmt/ranges.h>

#include <array>

namespace {

// The instant's place in its year as calendar fields. Comparing fields rather than building a date of
// this year keeps a 29 February bound from failing or moving to 1 March in a common year: it simply
// sorts between 28 February and 1 March.
using YearPosition = std::array<int, 5>;

YearPosition PositionOf(const engine::DateTime& at)
{
    return {at.month, at.day, at.hour, at.minute, at.second};
}

YearPosition StartOf(const EventAsset::Date& date)
{
    return {date.month, date.day, 0, 0, 0};
}

} // namespace

bool EventAsset::Date::valid() const
{
    constexpr std::array<int, 12> longestMonth{31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month >= 1 && month <= 12 && day >= 1 && day <= longestMonth[static_cast<std::size_t>(month - 1)];
}

EventAsset EventAsset::Read(const engine::Asset& asset)
{
    EventAsset read;
    engine::ReadReport report = engine::JsonRecord::FromJson(asset.document, read);
    if (!report.clean()) {
        engine::Log::Warning("EventAsset: {} has wrong fields, kept their defaults: {}", asset.path.string(),
                             fmt::join(report.wrongFields, ", "));
    }
    read.name = asset.name;
    return read;
}

bool EventAsset::IsEvent() const
{
    return IsEvent(engine::LocalClock::Now());
}

bool EventAsset::IsEvent(const engine::DateTime& now) const
{
    if (!from.valid() || !to.valid()) {
        engine::Log::Error(
            "EventAsset: {} has a window bound that is no calendar day ({}/{} to {}/{}); it is never on",
            name, from.day, from.month, to.day, to.month);
        return false;
    }
    const YearPosition at = PositionOf(now);
    const YearPosition start = StartOf(from);
    const YearPosition end = StartOf(to);
    if (start <= end) {
        return start <= at && at <= end;
    }
    return at >= start || at <= end;
}
