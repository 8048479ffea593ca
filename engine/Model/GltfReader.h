// SPDX-License-Identifier: MIT
#pragma once

#include "base/Result.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Model;

// Turns a glTF 2.0 binary into a Model: reads the file, parses it with tinygltf and converts meshes,
// materials, nodes, skins and animations into the engine's types and its left-handed axes.
class GltfReader {
public:
    // A failure says why: a missing file, a file that is not glTF, or data that points out of range.
    static Result<std::shared_ptr<Model>> Read(const std::filesystem::path& file, std::string modelName);
    // The same for a binary already in memory.
    static Result<std::shared_ptr<Model>> ReadBinary(const std::vector<unsigned char>& bytes,
                                                     std::string modelName);
};

} // namespace engine
