// SPDX-License-Identifier: MIT
#pragma once

#include "base/Log.h"
#include "base/Result.h"
#include "engine/Data/JsonRecord.h"

#include <fmt/ranges.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace Orvalis {

// Reads a configuration record shipped as a JSON file under assets/.
class RecordFile {
public:
    // Fails when the file cannot be read or is not a JSON object. Fields missing or of the wrong type
    // keep their defaults; wrong ones are logged under `owner` ("BackendAsset: ...").
    template <typename T>
    static engine::Result<T> Load(const std::filesystem::path& path, std::string_view owner)
    {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            return engine::Result<T>::Fail("cannot read " + path.string());
        }
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        engine::ReadReport report;
        engine::Result<T> record = engine::JsonRecord::FromText<T>(text, &report);
        if (!record) {
            return engine::Result<T>::Fail(path.filename().string() + ": " + record.error());
        }
        if (!report.clean()) {
            engine::Log::Warning("{}: {} has wrong fields, kept their defaults: {}", owner,
                                 path.filename().string(), fmt::join(report.wrongFields, ", "));
        }
        return record;
    }
};

} // namespace Orvalis
