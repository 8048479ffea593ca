// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AnimationClip;
class GameObject;
class Material;
class Mesh;
class Transform;

// A parsed 3D model: its meshes, materials, node tree, skins and clips, kept as immutable data shared
// by every instance. Load parses each file at most once per run; Instantiate builds a new object tree
// from the parsed data each time.
class Model {
public:
    struct Node {
        std::string name;
        Vector3 position{0.0f};
        Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
        Vector3 scale{1.0f};
        std::vector<int> children;
        int mesh = -1;
        int skin = -1;
    };
    struct MeshData {
        std::shared_ptr<Mesh> mesh;
        std::vector<int> materials; // per submesh; -1 for the default material
    };
    struct Skin {
        std::vector<int> joints; // node indices
        std::vector<Matrix4> inverseBindMatrices;
    };

    // The model at `path` (relative paths under the assets directory). A file that is missing or not
    // a valid glTF binary logs one line naming it and gives an empty model; never null.
    static std::shared_ptr<const Model> Load(const std::filesystem::path& path);
    // Parses without the shared cache, for tools and tests; a failure is logged likewise.
    static std::shared_ptr<const Model> Parse(const std::filesystem::path& path);

    explicit Model(std::string name) : modelName(std::move(name)) {}

    // A new object named after the model under parent, holding the model's node tree; for an empty
    // model, just the object.
    GameObject* Instantiate(Transform* parent = nullptr) const;

    const std::string& name() const { return modelName; }
    bool empty() const { return nodes.empty(); }
    const std::vector<std::shared_ptr<const AnimationClip>>& clips() const { return clipList; }
    // Null when the model has no clip of that name.
    std::shared_ptr<const AnimationClip> clip(std::string_view clipName) const;
    // The names of the joints of every skin, in skin order.
    std::vector<std::string> jointNames() const;

    std::vector<Node> nodes;
    std::vector<int> roots;
    std::vector<MeshData> meshes;
    std::vector<std::shared_ptr<Material>> materials;
    std::vector<Skin> skins;
    std::vector<std::shared_ptr<const AnimationClip>> clipList;

private:
    std::string modelName;
};

} // namespace engine
