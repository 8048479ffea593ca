// SPDX-License-Identifier: MIT
#pragma once

#include "base/Result.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

using AnalyticsValue = std::variant<int, float, std::string, bool>;

struct AnalyticsParameter {
    std::string name;
    AnalyticsValue value;
};

// Stand-in for the analytics service: each event recorded after StartDataCollection() becomes one
// JSON line, {"event": name, "parameters": {...}} with parameters in the order given, appended to
// analytics.jsonl in the data directory. Events before collection starts are not kept.
class AnalyticsSink {
public:
    static constexpr std::string_view fileName = "analytics.jsonl";

    explicit AnalyticsSink(std::filesystem::path file);
    static AnalyticsSink& Default();

    void StartDataCollection() { isCollecting = true; }
    bool collecting() const { return isCollecting; }

    // Fails, writing nothing, before collection starts or when the file cannot be written.
    Status RecordEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters);

    const std::filesystem::path& path() const { return file; }

private:
    std::filesystem::path file;
    bool isCollecting = false;
};

} // namespace engine
