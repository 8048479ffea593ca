// SPDX-License-Identifier: MIT
#include "engine/Platform/AnalyticsSink.h"

#include "base/Log.h"
#include "base/Paths.h"
#include "base/PrivateFile.h"
#include "engine/Data/JsonRecord.h"

#include <fstream>

namespace engine {

// Appends analytics events to a local file, one JSON object per line. Default shares one sink in
// the data folder, and RecordEvent refuses events until collection is on, then reports a failed
// write to the caller.
AnalyticsSink::AnalyticsSink(std::filesystem::path location) : file(std::move(location))
{
}

AnalyticsSink& AnalyticsSink::Default()
{
    static AnalyticsSink sink(Paths::DataDirectory() / fileName);
    return sink;
}

Status AnalyticsSink::RecordEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters)
{
    if (!isCollecting) {
        return Status::Fail("data collection has not started");
    }
    Json line = Json::object();
    line["event"] = std::string(name);
    Json& values = line["parameters"] = Json::object();
    for (const AnalyticsParameter& parameter : parameters) {
        // Each parameter keeps its own JSON type; when a name repeats, the last value wins.
        values[parameter.name] =
            std::visit([](const auto& value) { return JsonRecord::ToJson(value); }, parameter.value);
    }
    // The data folder is the local store's too: whoever makes it first makes it private.
    PrivateFile::CreateDirectory(file.parent_path());
    std::ofstream out(file, std::ios::app | std::ios::binary);
    out << JsonRecord::Dump(line) << '\n';
    // Flushed before the check, because a write error may only show once the buffer reaches the
    // file.
    out.flush();
    if (!out) {
        Log::Warning("AnalyticsSink: cannot write {}", file.string());
        return Status::Fail("cannot write " + file.string());
    }
    return Status::Ok();
}

} // namespace engine
