// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Scene/Handle.h"

#include <string>
#include <vector>

namespace engine {

class Transform;

// A mesh renderer whose mesh bends with a skeleton: each vertex follows up to four bones (the mesh's
// skin weights) by how far each bone has moved from its bind pose. The renderer skins on the GPU;
// the joint matrices are worked out on the CPU once per draw. Bones are handles into the same model,
// so a bone destroyed early only freezes its vertices at the bind pose.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    const std::vector<Handle<Transform>>& bones() const { return boneList; }
    void bones(std::vector<Handle<Transform>> value);
    // The inverse bind matrices, one per bone: from model space to the bone's space at bind time.
    const std::vector<Matrix4>& bindposes() const { return inverseBinds; }
    void bindposes(std::vector<Matrix4> value);
    std::vector<std::string> boneNames() const;

    // For each bone, the matrix taking a vertex from this renderer's space at bind time to where the
    // bone now puts it, again in this renderer's space. Valid until the next call.
    const std::vector<Matrix4>& JointMatrices();

private:
    std::vector<Handle<Transform>> boneList;
    std::vector<Matrix4> inverseBinds;
    std::vector<Matrix4> joints;
};

} // namespace engine
