// SPDX-License-Identifier: MIT
#include "engine/Model/Model.h"

#include "engine/Animation/AnimationClip.h"
#include "engine/Animation/Animator.h"
#include "engine/Animation/AnimatorController.h"
#include "engine/App/Application.h"
#include "engine/Core/LogCapture.h"
#include "engine/Render/Mesh.h"
#include "engine/Render/SkinnedMeshRenderer.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace engine {
namespace {

constexpr float Frame = 1.0f / 30.0f;

class ModelTest : public ::testing::Test {
protected:
    void SetUp() override { Application::Reset(); }
    void TearDown() override { Application::Reset(); }

    static Transform* Part(GameObject* root, const std::string& name)
    {
        for (Transform* transform : root->GetComponentsInChildren<Transform>(true)) {
            if (transform->gameObject()->name() == name) {
                return transform;
            }
        }
        return nullptr;
    }
};

TEST_F(ModelTest, PetHasTheNamedSkeletonAndAClipForEveryState)
{
    auto pet = Model::Load("Models/pet.glb");
    ASSERT_FALSE(pet->empty());
    EXPECT_EQ(Model::Load("Models/pet.glb"), pet) << "a model is parsed once and shared";

    const std::vector<std::string> joints = pet->jointNames();
    for (const char* bone : {"root", "hips", "spine", "chest", "neck", "head", "ear.L", "ear.R", "upper_arm.L",
                             "upper_arm.R", "lower_arm.L", "lower_arm.R", "hand.L", "hand.R", "upper_leg.L",
                             "upper_leg.R", "lower_leg.L", "lower_leg.R", "foot.L", "foot.R", "tail"}) {
        EXPECT_NE(std::find(joints.begin(), joints.end(), bone), joints.end()) << bone;
    }
    for (const char* name : {"idle", "idle_sad", "walk", "run", "jump", "eat", "hop", "sit", "sleep", "stun", "fall",
                             "die", "dead", "interact"}) {
        auto clip = pet->clip(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_GT(clip->length(), 0.3f) << name;
    }
    EXPECT_TRUE(pet->clip("walk")->loop());
    EXPECT_FALSE(pet->clip("jump")->loop());
    EXPECT_EQ(pet->clip("flying"), nullptr);
}

TEST_F(ModelTest, InstanceAtRestHasIdentityJointsAndKeepsHeightAndFront)
{
    GameObject* pet = Model::Load("Models/pet.glb")->Instantiate();
    auto* body = pet->GetComponentInChildren<SkinnedMeshRenderer>();
    ASSERT_NE(body, nullptr);
    ASSERT_TRUE(body->mesh()->skinned());
    EXPECT_TRUE(body->mesh()->hasSecondUv()) << "the clothing regions";
    // At the bind pose every bone sits where its inverse bind matrix expects it: an axis or a
    // mirroring error shows here as a joint matrix that moves the vertices.
    for (const Matrix4& joint : body->JointMatrices()) {
        for (int column = 0; column < 4; ++column) {
            for (int row = 0; row < 4; ++row) {
                EXPECT_NEAR(joint[column][row], column == row ? 1.0f : 0.0f, 1e-4f);
            }
        }
    }
    const Vector3 low = body->mesh()->boundsMin();
    const Vector3 high = body->mesh()->boundsMax();
    EXPECT_NEAR(low.y, 0.0f, 0.03f) << "standing on its origin";
    EXPECT_NEAR(high.y, 1.0f, 0.06f) << "about one unit tall";
    // Its face (the eyes) is on the +z side, its left foot on -x as the engine is left-handed.
    EXPECT_GT(Part(pet, "eye.L")->position().z, 0.1f);
    EXPECT_LT(Part(pet, "foot.L")->position().x, 0.0f);
    EXPECT_GT(Part(pet, "foot.R")->position().x, 0.0f);
}

TEST_F(ModelTest, WalkOnTheManualClockMovesTheFeetAndFiresFootsteps)
{
    auto model = Model::Load("Models/pet.glb");
    GameObject* pet = model->Instantiate();
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Walk", model->clip("walk"));
    auto* animator = pet->AddComponent<Animator>();
    animator->controller(controller);
    int steps = 0;
    Subscription listening = animator->onAnimationEvent.Add([&steps](const std::string& name) {
        if (name == "StepAudio") {
            ++steps;
        }
    });

    Transform* left = Part(pet, "foot.L");
    Transform* right = Part(pet, "foot.R");
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    float leftLow = 1e9f, leftHigh = -1e9f, rightLow = 1e9f, rightHigh = -1e9f;
    float apartMost = 0.0f;
    for (int i = 0; i < 40; ++i) {
        Application::StepFrame(Frame);
        leftLow = std::min(leftLow, left->position().z);
        leftHigh = std::max(leftHigh, left->position().z);
        rightLow = std::min(rightLow, right->position().z);
        rightHigh = std::max(rightHigh, right->position().z);
        apartMost = std::max(apartMost, std::abs(left->position().z - right->position().z));
    }
    EXPECT_GT(leftHigh - leftLow, 0.05f) << "the left foot swings forward and back";
    EXPECT_GT(rightHigh - rightLow, 0.05f);
    EXPECT_GT(apartMost, 0.08f) << "the feet swing in turn, not together";
    EXPECT_EQ(steps, 3) << "a footstep for each foot in the one-second cycle, then the next cycle's first";
}

struct BadFile {
    const char* label;
    const char* file;     // under the test's own folder
    std::string contents; // empty: the file is not written at all
};

class ModelBadFileTest : public ModelTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(ModelBadFileTest, LogsTheFileAndGivesAnEmptyObject)
{
    const BadFile& bad = GetParam();
    const auto folder = std::filesystem::temp_directory_path() / "pibo-model-test";
    std::filesystem::create_directories(folder);
    const auto path = folder / bad.file;
    std::filesystem::remove(path);
    if (!bad.contents.empty()) {
        std::ofstream(path, std::ios::binary) << bad.contents;
    }

    LogCapture log;
    auto model = Model::Load(path);
    ASSERT_NE(model, nullptr);
    EXPECT_TRUE(model->empty());
    EXPECT_TRUE(log.Contains("Model: cannot load \"" + path.string() + "\"")) << bad.label;
    GameObject* object = model->Instantiate();
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->name(), path.stem().string());
    EXPECT_EQ(object->transform()->childCount(), 0);

    log.Clear();
    Model::Load(path);
    EXPECT_TRUE(log.lines().empty()) << "a bad file is reported once, not at every instance";
}

// A glTF binary header whose JSON chunk says 12 bytes but holds something else.
std::string TruncatedGlb()
{
    std::string bytes = "glTF";
    auto word = [&bytes](std::uint32_t value) { bytes.append(reinterpret_cast<const char*>(&value), 4); };
    word(2);
    word(40);
    word(12);
    word(0x4E4F534A); // "JSON"
    bytes += "{\"asset\":";
    return bytes;
}

// Valid JSON whose mesh reads an accessor that does not exist.
std::string DanglingAccessorGlb()
{
    std::string json = R"({"asset":{"version":"2.0"},"meshes":[{"primitives":[{"attributes":{"POSITION":7}}]}],)"
                       R"("nodes":[{"mesh":0}],"scenes":[{"nodes":[0]}]})";
    while (json.size() % 4 != 0) {
        json += ' ';
    }
    std::string bytes = "glTF";
    auto word = [&bytes](std::uint32_t value) { bytes.append(reinterpret_cast<const char*>(&value), 4); };
    word(2);
    word(static_cast<std::uint32_t>(20 + json.size()));
    word(static_cast<std::uint32_t>(json.size()));
    word(0x4E4F534A);
    return bytes + json;
}

INSTANTIATE_TEST_SUITE_P(Files, ModelBadFileTest,
                         ::testing::Values(BadFile{"missing", "missing.glb", ""},
                                           BadFile{"not glTF", "text.glb", "this is not a model"},
                                           BadFile{"truncated", "truncated.glb", TruncatedGlb()},
                                           BadFile{"dangling accessor", "dangling.glb", DanglingAccessorGlb()}));

} // namespace
} // namespace engine
