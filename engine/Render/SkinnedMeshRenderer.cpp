// SPDX-License-Identifier: MIT
#include "engine/Render/SkinnedMeshRenderer.h"

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"

namespace engine {

// Holds a skeleton as two lists matched by index, bones and inverse bind matrices, and combines
// them with the bones' current transforms into skinning matrices, so bones must be posed before
// JointMatrices is called.
void SkinnedMeshRenderer::bones(std::vector<Handle<Transform>> value)
{
    boneList = std::move(value);
}

void SkinnedMeshRenderer::bindposes(std::vector<Matrix4> value)
{
    inverseBinds = std::move(value);
}

std::vector<std::string> SkinnedMeshRenderer::boneNames() const
{
    std::vector<std::string> names;
    for (const Handle<Transform>& bone : boneList) {
        const Transform* part = bone.get();
        // A destroyed bone keeps its place as an empty name, so indices still match bones().
        names.push_back(part != nullptr ? part->gameObject()->name() : std::string());
    }
    return names;
}

const std::vector<Matrix4>& SkinnedMeshRenderer::JointMatrices()
{
    const Matrix4 toLocal = transform()->worldToLocalMatrix();
    joints.resize(boneList.size());
    for (std::size_t i = 0; i < boneList.size(); ++i) {
        const Transform* bone = boneList[i].get();
        if (bone == nullptr) {
            joints[i] = Matrix4(1.0f);
            continue;
        }
        const Matrix4 inverseBind = i < inverseBinds.size() ? inverseBinds[i] : Matrix4(1.0f);
        // Applied right to left: with the renderer at the origin and a bone bound at height 1, now
        // at 3, a vertex at 1.5 becomes 0.5 in bone space and lands at 3.5.
        joints[i] = toLocal * bone->localToWorldMatrix() * inverseBind;
    }
    return joints;
}

} // namespace engine
