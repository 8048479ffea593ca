// SPDX-License-Identifier: MIT
#include "engine/Model/Model.h"

#include "base/LogCapture.h"
#include "engine/Animation/AnimationClip.h"
#include "engine/Animation/Animator.h"
#include "engine/Animation/AnimatorController.h"
#include "engine/App/Application.h"
#include "engine/Render/Mesh.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Render/SkinnedMeshRenderer.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace engine {
namespace {

// Loads glTF binaries through Model, instantiates them as GameObject trees and checks the
// geometry, skeleton and clips that come out. The input is either the pet asset or a small GLB put
// together by Glb and Floats, which a test writes to the temp folder before handing over its path.
// Part finds a named transform in an instance, so a test can watch it while an Animator plays a
// clip from an AnimatorController. Clips advance through Application::StepFrame or
// Animator::Evaluate with fixed amounts, so results do not depend on real time. The fixture resets
// Application around each test.
constexpr float Frame = 1.0f / 30.0f;

class ModelTest : public ::testing::Test {
protected:
    void SetUp() override { Application::Reset(); }
    void TearDown() override { Application::Reset(); }

    // Gives the first match in the order the component search yields, so a duplicate name further
    // on is not seen. Null when nothing matches.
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
    // Compares the pointers, not the contents: the second load has to give back the very object
    // the first one did.
    EXPECT_EQ(Model::Load("Models/pet.glb"), pet) << "a model is parsed once and shared";

    const std::vector<std::string> joints = pet->jointNames();
    for (const char* bone :
         {"root",        "hips",        "spine",       "chest",       "neck",        "head",   "ear.L",
          "ear.R",       "upper_arm.L", "upper_arm.R", "lower_arm.L", "lower_arm.R", "hand.L", "hand.R",
          "upper_leg.L", "upper_leg.R", "lower_leg.L", "lower_leg.R", "foot.L",      "foot.R", "tail"}) {
        // A non-fatal check, so one run lists all the missing bones instead of stopping at the
        // first.
        EXPECT_NE(std::find(joints.begin(), joints.end(), bone), joints.end()) << bone;
    }
    for (const char* name : {"idle", "idle_sad", "walk", "run", "jump", "eat", "hop", "sit", "sleep", "stun",
                             "fall", "die", "dead", "interact"}) {
        auto clip = pet->clip(name);
        // Fatal, because the next line dereferences the clip.
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_GT(clip->length(), 0.3f) << name;
    }
    EXPECT_TRUE(pet->clip("walk")->loop());
    EXPECT_FALSE(pet->clip("jump")->loop());
    // An unknown name gives null rather than an empty clip, so callers can tell the two apart.
    EXPECT_EQ(pet->clip("flying"), nullptr);
}

TEST_F(ModelTest, InstanceAtRestHasIdentityJointsAndKeepsHeightAndFront)
{
    GameObject* pet = Model::Load("Models/pet.glb")->Instantiate();
    auto* body = Part(pet, "Pet")->gameObject()->GetComponent<SkinnedMeshRenderer>();
    ASSERT_NE(body, nullptr);
    ASSERT_TRUE(body->mesh()->skinned());
    EXPECT_TRUE(body->mesh()->hasSecondUv()) << "the clothing regions";
    // At the bind pose every bone sits where its inverse bind matrix expects it: an axis or a
    // mirroring error shows here as a joint matrix that moves the vertices.
    for (const Matrix4& joint : body->JointMatrices()) {
        // glm matrices are indexed column first. The identity has 1 where column equals row and 0
        // elsewhere, the translation in column 3 included.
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
    // The only state, with no transitions, so the walk clip plays for the whole test.
    controller->AddState("Walk", model->clip("walk"));
    auto* animator = pet->AddComponent<Animator>();
    animator->controller(controller);
    int steps = 0;
    // Declared after the counter, so the subscription is destroyed before the variable its lambda
    // refers to.
    Subscription listening = animator->onAnimationEvent.Add([&steps](const std::string& name) {
        if (name == "StepAudio") {
            ++steps;
        }
    });

    Transform* left = Part(pet, "foot.L");
    Transform* right = Part(pet, "foot.R");
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    // The extremes start inverted, so the first sample replaces both ends of each range.
    float leftLow = 1e9f, leftHigh = -1e9f, rightLow = 1e9f, rightHigh = -1e9f;
    float apartMost = 0.0f;
    // 40 frames of 1/30 s are about 1.33 s: one full cycle and a third of the next. That is long
    // enough for each foot to cover its whole swing, and it decides the footstep count below.
    for (int i = 0; i < 40; ++i) {
        Application::StepFrame(Frame);
        leftLow = std::min(leftLow, left->position().z);
        leftHigh = std::max(leftHigh, left->position().z);
        rightLow = std::min(rightLow, right->position().z);
        rightHigh = std::max(rightHigh, right->position().z);
        // Measured within one frame. The separate ranges would also pass if both feet swung
        // together; the distance between them would not.
        apartMost = std::max(apartMost, std::abs(left->position().z - right->position().z));
    }
    EXPECT_GT(leftHigh - leftLow, 0.05f) << "the left foot swings forward and back";
    EXPECT_GT(rightHigh - rightLow, 0.05f);
    EXPECT_GT(apartMost, 0.08f) << "the feet swing in turn, not together";
    EXPECT_EQ(steps, 3) << "a footstep for each foot in the one-second cycle, then the next cycle's first";
}

TEST_F(ModelTest, PetBodyMarksWhereShirtsAndTrousersGo)
{
    auto pet = Model::Load("Models/pet.glb");
    // The body, not the cloth models over it.
    const auto bodyNode = std::find_if(pet->nodes.begin(), pet->nodes.end(),
                                       [](const Model::Node& node) { return node.name == "Pet"; });
    ASSERT_NE(bodyNode, pet->nodes.end());
    // The node holds an index into the model's mesh list. The checked at() turns an index outside
    // the list into an exception instead of a stray read.
    const Mesh& mesh = *pet->meshes.at(static_cast<std::size_t>(bodyNode->mesh)).mesh;
    // Each region's vertices sit at one point of the second texture space (assets/Models/README.md).
    const Vector2 chest(0.25f, 0.25f);
    const Vector2 legs(0.75f, 0.25f);
    const Vector2 open(0.5f, 0.75f);
    float chestLow = 1e9f, chestHigh = -1e9f, legsHigh = -1e9f, openLow = 1e9f;
    for (const Vertex& vertex : mesh.vertices()) {
        const float y = vertex.position.y;
        // The three points are at least 0.5 apart (chest to legs 0.5, either to open about 0.56),
        // so with a tolerance of 0.001 a vertex can match one region at most.
        if (glm::distance(vertex.uv2, chest) < 1e-3f) {
            chestLow = std::min(chestLow, y);
            chestHigh = std::max(chestHigh, y);
        } else if (glm::distance(vertex.uv2, legs) < 1e-3f) {
            legsHigh = std::max(legsHigh, y);
        } else {
            ASSERT_LT(glm::distance(vertex.uv2, open), 1e-3f) << "a vertex outside every region";
            openLow = std::min(openLow, y);
        }
    }
    EXPECT_GT(chestLow, 0.25f) << "the shirt starts at the waist";
    EXPECT_LT(chestHigh, 0.6f) << "and stops below the head";
    // Also fails when no vertex lies in the chest region: chestHigh would still be -1e9, and
    // nothing measured is below that.
    EXPECT_LT(legsHigh, chestHigh);
    EXPECT_LT(legsHigh, 0.35f) << "trousers end at the waist";
    // With no vertex in the open region openLow stays at 1e9 and this fails, so the region has to
    // exist as well as reach the ground.
    EXPECT_LT(openLow, 0.1f) << "the feet stay bare";
}

// A glTF binary from its JSON and binary chunk.
std::string Glb(std::string json, std::string binary)
{
    // GLB chunks are aligned to 4 bytes. JSON is padded with spaces, which a parser skips, and
    // binary data with zeros: 10 bytes of JSON become 12. Padding comes before the header is
    // written because the lengths there count it.
    while (json.size() % 4 != 0) {
        json += ' ';
    }
    while (binary.size() % 4 != 0) {
        binary += '\0';
    }
    std::string bytes = "glTF";
    // Appends the four bytes as they lie in memory, which is the order GLB wants on a
    // little-endian machine.
    auto word = [&bytes](std::uint32_t value) { bytes.append(reinterpret_cast<const char*>(&value), 4); };
    word(2);
    // The whole file: 12 bytes of file header, 8 of chunk header and the JSON, then 8 more and the
    // binary if there is any. A 68-byte binary therefore adds 76.
    word(static_cast<std::uint32_t>(12 + 8 + json.size() + (binary.empty() ? 0 : 8 + binary.size())));
    word(static_cast<std::uint32_t>(json.size()));
    word(0x4E4F534A); // "JSON"
    bytes += json;
    // Without binary data the chunk is left out altogether, not written with length zero.
    if (!binary.empty()) {
        word(static_cast<std::uint32_t>(binary.size()));
        word(0x004E4942); // "BIN"
        bytes += binary;
    }
    return bytes;
}

// Packs the values back to back with no padding, 4 bytes each, so joined results have offsets that
// can be worked out by counting floats.
std::string Floats(std::initializer_list<float> values)
{
    std::string bytes;
    for (float value : values) {
        bytes.append(reinterpret_cast<const char*>(&value), sizeof(value));
    }
    return bytes;
}

TEST_F(ModelTest, RigidPartFollowsAStepClipAndRaisesItsEvent)
{
    // A box whose lid (a mesh without a skin) jumps from one key to the next, with an event between.
    const std::string binary =
        Floats({0, 0, 0, 1, 0, 0, 0, 1, 0}) + Floats({0, 1}) + Floats({1, 0, 0, 2, 0, 0});
    // The buffer views mirror the three Floats calls: 9 floats of positions take bytes 0 to 35, 2
    // key times bytes 36 to 43, and 2 translations bytes 44 to 67, 68 in all. A change to those
    // lists needs new offsets, lengths and counts here. The clip length of 2 runs past the last
    // key at 1, which leaves room for the event at 1.5.
    const std::string json =
        R"({"asset":{"version":"2.0"},"scene":0,"scenes":[{"nodes":[0]}],)"
        R"("nodes":[{"name":"Box","children":[1]},{"name":"Lid","mesh":0,"translation":[0.5,0,0]}],)"
        R"("meshes":[{"primitives":[{"attributes":{"POSITION":0}}]}],)"
        R"("buffers":[{"byteLength":68}],)"
        R"("bufferViews":[{"buffer":0,"byteOffset":0,"byteLength":36},)"
        R"({"buffer":0,"byteOffset":36,"byteLength":8},{"buffer":0,"byteOffset":44,"byteLength":24}],)"
        R"("accessors":[{"bufferView":0,"componentType":5126,"count":3,"type":"VEC3","min":[0,0,0],"max":[1,1,0]},)"
        R"({"bufferView":1,"componentType":5126,"count":2,"type":"SCALAR","min":[0],"max":[1]},)"
        R"({"bufferView":2,"componentType":5126,"count":2,"type":"VEC3"}],)"
        R"("animations":[{"name":"open","samplers":[{"input":1,"output":2,"interpolation":"STEP"}],)"
        R"("channels":[{"sampler":0,"target":{"node":1,"path":"translation"}}],)"
        R"("extras":{"length":2,"loop":false,"events":[{"time":1.5,"name":"Opened"}]}}]})";
    const auto path = std::filesystem::temp_directory_path() / "pibo-model-test" / "box.glb";
    std::filesystem::create_directories(path.parent_path());
    // The stream is a temporary, closed at the end of the statement, so the contents are on disk
    // before Parse opens the path.
    std::ofstream(path, std::ios::binary) << Glb(json, binary);

    LogCapture log;
    auto model = Model::Parse(path);
    // The first log line serves as the failure message; the empty check is needed because front()
    // on an empty vector is undefined.
    ASSERT_FALSE(model->empty()) << (log.lines().empty() ? "" : log.lines().front());
    GameObject* box = model->Instantiate();
    Transform* lid = Part(box, "Lid");
    ASSERT_NE(lid, nullptr);
    EXPECT_NE(lid->gameObject()->GetComponent<MeshRenderer>(), nullptr);
    EXPECT_EQ(lid->gameObject()->GetComponent<SkinnedMeshRenderer>(), nullptr);
    EXPECT_FLOAT_EQ(lid->localPosition().x, -0.5f) << "x is mirrored into the engine's left-handed axes";

    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Open", model->clip("open"));
    auto* animator = box->AddComponent<Animator>();
    animator->controller(controller);
    std::vector<std::string> events;
    Subscription listening =
        animator->onAnimationEvent.Add([&events](const std::string& name) { events.push_back(name); });
    // How far to advance, then the expected x and the total number of events so far, not the
    // number raised by that step.
    struct Step {
        float seconds;
        float x;
        std::size_t events;
    };
    // The clip time runs 0.5, 0.99, 1.09, 2.09, 3.09. With STEP the first key holds until 1, so x
    // is -1 at 0.99, where blending would give nearly -2. The fourth step passes 1.5 and raises
    // the event; the fifth starts beyond the clip's end and adds none.
    for (const Step& step : {Step{0.5f, -1.0f, 0}, Step{0.49f, -1.0f, 0}, Step{0.1f, -2.0f, 0},
                             Step{1.0f, -2.0f, 1}, Step{1.0f, -2.0f, 1}}) {
        animator->Evaluate(step.seconds);
        EXPECT_FLOAT_EQ(lid->localPosition().x, step.x) << "held at each key, then at the end";
        EXPECT_EQ(events.size(), step.events) << "a clip that does not loop raises its event once";
    }
    EXPECT_EQ(events.front(), "Opened");
}

// One row of the parameterised suite; the label identifies the row in a failed log check.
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
    // Clears what an earlier run may have left, so the missing case really has no file. Removing a
    // path that does not exist is not an error.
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
    // The placeholder is named after the file without its extension: "missing.glb" gives
    // "missing".
    EXPECT_EQ(object->name(), path.stem().string());
    EXPECT_EQ(object->transform()->childCount(), 0);

    // Drops the first report, so whatever is captured from here on comes from the second load.
    log.Clear();
    Model::Load(path);
    EXPECT_TRUE(log.lines().empty()) << "a bad file is reported once, not at every instance";
}

// A glTF binary header whose JSON chunk says 12 bytes but holds something else.
std::string TruncatedGlb()
{
    // Built by hand because Glb writes lengths that agree with the data. Here the header promises
    // 40 bytes and the chunk 12, but 9 bytes of JSON follow, which makes 29 in total.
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
    // The lengths and the JSON are sound and there is no accessors array at all, so index 7 is
    // what makes the load fail.
    return Glb(R"({"asset":{"version":"2.0"},"meshes":[{"primitives":[{"attributes":{"POSITION":7}}]}],)"
               R"("nodes":[{"mesh":0}],"scenes":[{"nodes":[0]}]})",
               "");
}

// A node that is its own grandchild: instancing it must not loop.
std::string CyclicGlb()
{
    // Node 0 has child 1 and node 1 has child 0, and the scene starts at node 0. The load is
    // expected to reject this, leaving an instance without children.
    return Glb(
        R"({"asset":{"version":"2.0"},"nodes":[{"children":[1]},{"children":[0]}],"scenes":[{"nodes":[0]}]})",
        "");
}

INSTANTIATE_TEST_SUITE_P(Files, ModelBadFileTest,
                         ::testing::Values(BadFile{"missing", "missing.glb", ""},
                                           BadFile{"not glTF", "text.glb", "this is not a model"},
                                           BadFile{"truncated", "truncated.glb", TruncatedGlb()},
                                           BadFile{"dangling accessor", "dangling.glb",
                                                   DanglingAccessorGlb()},
                                           BadFile{"node cycle", "cycle.glb", CyclicGlb()}));

} // namespace
} // namespace engine
