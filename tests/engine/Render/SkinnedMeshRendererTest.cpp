// SPDX-License-Identifier: MIT
#include "engine/Render/SkinnedMeshRenderer.h"

#include "engine/Model/Model.h"
#include "engine/Render/ProceduralTexture.h"
#include "tests/engine/Render/RenderSceneFixture.h"

namespace engine::test {
namespace {

// The pet model drawn from behind, filling most of the test window.
class SkinnedPetTest : public RenderScene {
protected:
    void SetUp() override
    {
        RenderScene::SetUp();
        camera->orthographicSize(0.6f);
        camera->transform()->position({0.0f, 0.5f, -10.0f});
        AddSun({30, 0, 0});
        pet = Model::Load("Models/pet.glb")->Instantiate();
        body = nullptr;
        // The body, not the cloth models over it.
        for (SkinnedMeshRenderer* candidate : pet->GetComponentsInChildren<SkinnedMeshRenderer>(true)) {
            if (candidate->gameObject()->name() == "Pet") {
                body = candidate;
            } else {
                candidate->gameObject()->SetActive(false); // the bare body
            }
        }
        ASSERT_NE(body, nullptr);
    }

    Transform* Bone(const std::string& name) const
    {
        for (const Handle<Transform>& bone : body->bones()) {
            if (bone && bone->gameObject()->name() == name) {
                return bone.get();
            }
        }
        return nullptr;
    }

    // The box around every pixel that is not the background, and how many there are in a band of rows.
    struct Coverage {
        int left = Width, right = -1, bottom = Height, top = -1;
        int width() const { return right - left + 1; }
        int height() const { return top - bottom + 1; }
    };
    static bool Drawn(Color32 c) { return !(c.r == 0 && c.g == 0 && c.b == 255); }
    static Coverage Cover(const Bitmap& frame)
    {
        Coverage box;
        for (int y = 0; y < frame.height(); ++y) {
            for (int x = 0; x < frame.width(); ++x) {
                if (Drawn(frame.Get(x, y))) {
                    box.left = std::min(box.left, x);
                    box.right = std::max(box.right, x);
                    box.bottom = std::min(box.bottom, y);
                    box.top = std::max(box.top, y);
                }
            }
        }
        return box;
    }
    // Pixels drawn in the rows around world height y (100 pixels a unit, y = 0.5 at the middle row).
    static int RowsAt(const Bitmap& frame, float y)
    {
        const int row = Height / 2 + static_cast<int>((y - 0.5f) * 100.0f);
        int drawn = 0;
        for (int r = row - 2; r <= row + 2; ++r) {
            for (int x = Width / 2 - 12; x <= Width / 2 + 12; ++x) {
                drawn += Drawn(frame.Get(x, r)) ? 1 : 0;
            }
        }
        return drawn;
    }

    GameObject* pet = nullptr;
    SkinnedMeshRenderer* body = nullptr;
};

TEST_F(SkinnedPetTest, VerticesFollowTheirBonesOnTheGpu)
{
    const Coverage standing = Cover(Draw());
    EXPECT_GT(standing.height(), standing.width()) << "taller than wide when it stands";

    // Only the bone moves, not the object: a lying silhouette can only come from skinning.
    Transform* root = Bone("root");
    ASSERT_NE(root, nullptr);
    root->localRotation(root->localRotation() * glm::angleAxis(glm::radians(90.0f), Vector3(0, 0, 1)));
    const Coverage lying = Cover(Draw());
    Keep("pet-skinned-lying");
    EXPECT_GT(lying.width(), lying.height()) << "wider than tall once the root bone lies it down";
}

TEST_F(SkinnedPetTest, ChestMaskHidesTheShirtRegionOnly)
{
    const Bitmap dressed = Draw();
    const int chestBefore = RowsAt(dressed, 0.42f);
    const int headBefore = RowsAt(dressed, 0.75f);
    ASSERT_GT(chestBefore, 100);

    for (const auto& material : body->materials()) {
        material->SetTexture("_Chest_Alpha",
                             ProceduralTexture::MaskRect("shirt", {0.0f, 0.0f}, {0.5f, 0.5f}, 8));
    }
    const Bitmap masked = Draw();
    Keep("pet-chest-masked");
    EXPECT_LT(RowsAt(masked, 0.42f), chestBefore / 4) << "the chest is hidden under the shirt";
    EXPECT_EQ(RowsAt(masked, 0.75f), headBefore) << "the head is not";
}

} // namespace
} // namespace engine::test
