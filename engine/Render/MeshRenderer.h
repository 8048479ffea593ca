// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Component.h"

#include <memory>
#include <vector>

namespace engine {

class Material;
class Mesh;

// Draws a mesh at its object's transform, submesh i with material i. Materials given here are shared;
// reading material() or materials() gives this renderer its own copies first (made once), so changing
// a colour or a mask by name never changes another renderer.
class MeshRenderer : public Component {
public:
    const std::shared_ptr<Mesh>& mesh() const { return shape; }
    void mesh(std::shared_ptr<Mesh> value) { shape = std::move(value); }

    // The shared materials as given, without copying.
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return slots; }
    void sharedMaterials(std::vector<std::shared_ptr<Material>> value);
    std::shared_ptr<Material> sharedMaterial() const { return slots.empty() ? nullptr : slots.front(); }
    void sharedMaterial(std::shared_ptr<Material> value) { sharedMaterials({std::move(value)}); }

    // This renderer's own copy of material 0 (a default "Standard" material when it has none).
    std::shared_ptr<Material> material();
    // This renderer's own copies of every material.
    std::vector<std::shared_ptr<Material>> materials();
    // Replaces the list; the materials given count as this renderer's own and are not copied again.
    void materials(std::vector<std::shared_ptr<Material>> value);

    bool castShadows() const { return shadows; }
    void castShadows(bool value) { shadows = value; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Material> OwnCopy(std::size_t index);

    std::shared_ptr<Mesh> shape;
    std::vector<std::shared_ptr<Material>> slots;
    std::vector<bool> owned;
    bool shadows = true;
};

} // namespace engine
