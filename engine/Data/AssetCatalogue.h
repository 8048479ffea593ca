// SPDX-License-Identifier: MIT
#pragma once

#include "base/Result.h"
#include "engine/Data/JsonRecord.h"
#include "engine/Data/PendingCalls.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One JSON asset of the catalogue: a file under the assets folder holding a "labels" array of texts
// and, optionally, its "name" (the file's stem otherwise).
struct Asset {
    std::string name;
    std::filesystem::path path; // relative to the catalogue's folder
    Json document;
};

// Finds JSON assets by label. Loads complete on a later Poll(), in the order of their paths, so every
// run sees the same order. Owned by its creator; Default() serves Paths::AssetsDirectory().
class AssetCatalogue {
public:
    using Callback = std::function<void(Result<std::vector<Asset>>)>;

    explicit AssetCatalogue(std::filesystem::path root);
    static AssetCatalogue& Default();

    // Delivers every asset carrying `label`, or a failure: the folder cannot be read, a JSON file in it
    // does not parse or has malformed labels, or no asset carries the label.
    void LoadAll(std::string label, Callback callback);

    // Call once per frame; runs the loads asked before this call and calls their callbacks.
    void Poll();

    // The same load, answered at once: for the few definitions a scene needs while it is being built.
    Result<std::vector<Asset>> LoadNow(const std::string& label) const { return Load(label); }

    const std::filesystem::path& root() const { return folder; }

    // One file's text read as an asset: none when it is JSON but no asset carrying `label` (not an
    // object, or not labelled so); a failure when it is not JSON or its labels are malformed.
    static Result<std::optional<Asset>> Read(std::string_view text, const std::filesystem::path& relative,
                                             const std::string& label);

private:
    Result<std::vector<Asset>> Load(const std::string& label) const;

    std::filesystem::path folder;
    PendingCalls pending;
};

} // namespace engine
