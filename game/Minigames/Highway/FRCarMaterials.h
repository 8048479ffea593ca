// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Render/MeshRenderer.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"

#include <memory>
#include <vector>

namespace engine {
class Material;
}

// Paints a car in one of its template's colours before it first drives, so a lane's cars differ.
class FRCarMaterials : public engine::Component {
public:
    // Template data.
    std::vector<std::shared_ptr<engine::Material>> materials;
    void meshRenderer(engine::MeshRenderer* value) { renderer = value; }
    int materialIndex = 0;

protected:
    void Start() override;

private:
    engine::Handle<engine::MeshRenderer> renderer;
};
