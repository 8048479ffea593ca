// SPDX-License-Identifier: MIT
// A glTF binary as the game loads a model: parsed and converted, then instantiated as objects.
#include "fuzz/FuzzSupport.h"

#include "engine/App/Application.h"
#include "engine/Model/GltfReader.h"
#include "engine/Model/Model.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<unsigned char> bytes(data, data + size);
    engine::Result<std::shared_ptr<engine::Model>> model = engine::GltfReader::ReadBinary(bytes, "fuzz");
    if (model) {
        model.value()->Instantiate();
        engine::Application::Reset();
    }
    return 0;
}
