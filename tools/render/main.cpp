// SPDX-License-Identifier: MIT
// pibo-render SHOTS.json: draws each shot of the file through the game's renderer into its PNG.
// The file is {"shots": [{"output": "...", "width": 256, "height": 256, "transparent": true,
// "model": "Models/pet.glb", "clip": "idle", "seconds": 0, "textures": {"Body": {"_Base_Color": "..."}},
// "hide": ["Cloth_Dress"], "shape": "apple", "texture": "...", "count": 1, "yaw": 30, "pitch": 18, "fill":
// 0.8, "frame": {"centre": [0, 0.7, 0], "radius": 0.3}, "round": true}, ...]}. "frame" draws that part of the
// subject only, and "round" cuts the picture to a circle. Relative model and texture paths are under
// assets/; outputs are relative to the working directory.
#include "base/Log.h"
#include "tools/render/Studio.h"

#include <nlohmann/json.hpp>
#include <stb_image_write.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace {

// Turns the parsed document into the list that main sizes the studio from and then draws in order.
// Keys left out fall back to defaults, so an item may be as small as an output and a model.
std::vector<Shot> ReadShots(const nlohmann::json& document)
{
    std::vector<Shot> shots;
    // A document without "shots" yields an empty list rather than an error; main then draws
    // nothing and, once the studio opens, returns 0.
    for (const nlohmann::json& item : document.value("shots", nlohmann::json::array())) {
        Shot shot;
        shot.output = item.value("output", "");
        // Passing the field's own value as the fallback keeps this default in Shot alone. Seconds,
        // count and round repeat theirs as literals here, so a changed default in Shot has to be
        // changed here too.
        shot.width = item.value("width", shot.width);
        shot.height = item.value("height", shot.height);
        shot.transparent = item.value("transparent", shot.transparent);
        shot.model = item.value("model", "");
        shot.clip = item.value("clip", "");
        shot.seconds = item.value("seconds", 0.0f);
        shot.shape = item.value("shape", "");
        shot.texture = item.value("texture", "");
        shot.count = item.value("count", 1);
        shot.yaw = item.value("yaw", shot.yaw);
        shot.pitch = item.value("pitch", shot.pitch);
        shot.fill = item.value("fill", shot.fill);
        for (const nlohmann::json& name : item.value("hide", nlohmann::json::array())) {
            if (name.is_string()) {
                shot.hide.push_back(name.get<std::string>());
            }
        }
        shot.round = item.value("round", false);
        if (item.contains("frame") && item["frame"].is_object()) {
            const nlohmann::json& frame = item["frame"];
            const std::vector<float> centre = frame.value("centre", std::vector<float>{});
            // A centre without exactly three numbers leaves the origin in place, yet the radius
            // below is still read: {"radius": 0.3} alone frames a part around (0, 0, 0).
            if (centre.size() == 3) {
                shot.frameCentre = {centre[0], centre[1], centre[2]};
            }
            shot.frameRadius = frame.value("radius", 0.0f);
        }
        if (item.contains("textures") && item["textures"].is_object()) {
            for (const auto& [material, properties] : item["textures"].items()) {
                for (const auto& [property, file] : properties.items()) {
                    if (file.is_string()) {
                        // Indexing creates the material's entry with its first file name, so a
                        // material with no string values gets no entry.
                        shot.textures[material][property] = file.get<std::string>();
                    }
                }
            }
        }
        shots.push_back(std::move(shot));
    }
    return shots;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        engine::Log::Error("pibo-render: usage: pibo-render SHOTS.json");
        return 2;
    }
    std::ifstream in(argv[1]);
    // With exceptions turned off, malformed or empty input comes back as a discarded value, which
    // the next test catches.
    const nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
    if (!in || document.is_discarded()) {
        engine::Log::Error("pibo-render: cannot read \"{}\" as JSON", argv[1]);
        return 2;
    }
    const std::vector<Shot> shots = ReadShots(document);
    // Width and height are maximised separately: shots of 256x128 and 64x512 open a 256x512
    // studio. Starting at 1 keeps the size positive for an empty list.
    int widest = 1;
    int tallest = 1;
    for (const Shot& shot : shots) {
        widest = std::max(widest, shot.width);
        tallest = std::max(tallest, shot.height);
    }
    auto studio = Studio::Open(widest, tallest);
    if (!studio) {
        engine::Log::Error("pibo-render: no GL context: {}", studio.error());
        return 1;
    }
    int failures = 0;
    for (const Shot& shot : shots) {
        auto image = studio.value()->Draw(shot);
        const std::filesystem::path output(shot.output);
        // A directory that cannot be made is not reported here, since writing the PNG into it then
        // fails and counts the shot.
        std::error_code ignored;
        if (output.has_parent_path()) {
            std::filesystem::create_directories(output.parent_path(), ignored);
        }
        // The image is tested first so that a failed Draw never has its pixels read. Rows are four
        // bytes a pixel, 1024 for a width of 256.
        if (!image || stbi_write_png(output.string().c_str(), image->width(), image->height(), 4,
                                     image->pixels().data(), image->width() * 4) == 0) {
            engine::Log::Error("pibo-render: \"{}\" not drawn: {}", shot.output,
                               image ? "cannot write" : image.error());
            // One failed shot does not stop the rest; it only turns the exit code to 1, while 2 is
            // kept for bad arguments or input.
            ++failures;
            continue;
        }
        engine::Log::Info("pibo-render: wrote \"{}\"", shot.output);
    }
    return failures == 0 ? 0 : 1;
}
