// SPDX-License-Identifier: MIT
#include "engine/Model/Model.h"

#include "base/Log.h"
#include "base/Paths.h"
#include "engine/Animation/AnimationClip.h"
#include "engine/Model/GltfReader.h"
#include "engine/Render/Material.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Render/SkinnedMeshRenderer.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"

#include <map>

namespace engine {
namespace {

// Loads models through a cache held for the whole run and builds object trees from them. Load
// turns a path into a key and calls Parse only when that key is new; Parse hands the file to
// GltfReader and falls back to an empty model on failure. Instantiate then reads the shared data
// without changing it, so one model can serve many instances.
std::map<std::string, std::shared_ptr<const Model>>& Loaded()
{
    static std::map<std::string, std::shared_ptr<const Model>> loaded;
    return loaded;
}

std::filesystem::path Resolve(const std::filesystem::path& path)
{
    return path.is_relative() ? Paths::AssetsDirectory() / path : path;
}

} // namespace

std::shared_ptr<const Model> Model::Load(const std::filesystem::path& path)
{
    // The key is the resolved, normalized path, so "a/../b.glb" and "b.glb" share one entry.
    const std::string key = Resolve(path).lexically_normal().string();
    auto& loaded = Loaded();
    if (auto found = loaded.find(key); found != loaded.end()) {
        return found->second;
    }
    auto model = Parse(path);
    // The empty model from a failed parse is stored too, so later loads of that path return it
    // without reading the file or logging again.
    loaded.emplace(key, model);
    return model;
}

std::shared_ptr<const Model> Model::Parse(const std::filesystem::path& path)
{
    auto parsed = GltfReader::Read(Resolve(path), path.stem().string());
    if (!parsed) {
        Log::Error("Model: cannot load \"{}\": {}", path.string(), parsed.error());
        return std::make_shared<Model>(path.stem().string());
    }
    return std::move(parsed).value();
}

std::shared_ptr<const AnimationClip> Model::clip(std::string_view clipName) const
{
    // When clips share a name, the first in the list wins.
    for (const auto& candidate : clipList) {
        if (candidate->name() == clipName) {
            return candidate;
        }
    }
    return nullptr;
}

std::vector<std::string> Model::jointNames() const
{
    std::vector<std::string> names;
    for (const Skin& skin : skins) {
        // A joint used by two skins is listed twice; joints index into nodes.
        for (int joint : skin.joints) {
            names.push_back(nodes[static_cast<std::size_t>(joint)].name);
        }
    }
    return names;
}

GameObject* Model::Instantiate(Transform* parent) const
{
    GameObject* root = GameObject::Create(modelName, parent);
    // Maps a node index to its transform in this instance; an entry stays null if the node can't
    // be reached from roots.
    std::vector<Transform*> built(nodes.size(), nullptr);
    // Nodes first, so every skin finds all its bones in this instance.
    struct Pending {
        int node;
        Transform* parent;
    };
    std::vector<Pending> pending;
    for (int index : roots) {
        pending.push_back({index, root->transform()});
    }
    // Depth first from a stack: with children {4, 7}, 7 is pushed before 4, so 4 and its whole
    // subtree are created before 7.
    while (!pending.empty()) {
        Pending next = pending.back();
        pending.pop_back();
        const Node& node = nodes[static_cast<std::size_t>(next.node)];
        GameObject* object = GameObject::Create(node.name, next.parent);
        Transform* transform = object->transform();
        transform->localPosition(node.position);
        transform->localRotation(node.rotation);
        transform->localScale(node.scale);
        built[static_cast<std::size_t>(next.node)] = transform;
        // Pushed in reverse so children come out, and are created, in file order.
        for (auto child = node.children.rbegin(); child != node.children.rend(); ++child) {
            pending.push_back({*child, transform});
        }
    }

    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const Node& node = nodes[i];
        // Unreached nodes have no object to carry a renderer, and a negative mesh index means the
        // node draws nothing.
        if (built[i] == nullptr || node.mesh < 0) {
            continue;
        }
        const MeshData& data = meshes[static_cast<std::size_t>(node.mesh)];
        std::vector<std::shared_ptr<Material>> shared;
        for (int material : data.materials) {
            // Slots keep submesh order. Valid indices share the model's material across instances,
            // while -1 gets a fresh default one for each slot.
            shared.push_back(material >= 0 ? materials[static_cast<std::size_t>(material)]
                                           : std::make_shared<Material>());
        }
        GameObject* object = built[i]->gameObject();
        MeshRenderer* renderer = nullptr;
        if (node.skin >= 0) {
            const Skin& skin = skins[static_cast<std::size_t>(node.skin)];
            auto* skinned = object->AddComponent<SkinnedMeshRenderer>();
            std::vector<Handle<Transform>> bones;
            for (int joint : skin.joints) {
                // Bones follow the order of skin.joints, the same order as the joint names, and
                // point at this instance's transforms, not at those of another copy.
                bones.emplace_back(built[static_cast<std::size_t>(joint)]);
            }
            skinned->bones(std::move(bones));
            skinned->bindposes(skin.inverseBindMatrices);
            renderer = skinned;
        } else {
            renderer = object->AddComponent<MeshRenderer>();
        }
        renderer->mesh(data.mesh);
        renderer->sharedMaterials(std::move(shared));
    }
    return root;
}

} // namespace engine
