// SPDX-License-Identifier: MIT
#include "game/Pet/CharacterBody.h"

#include "base/LogCapture.h"
#include "engine/App/Application.h"
#include "engine/Render/Material.h"
#include "engine/Render/SkinnedMeshRenderer.h"
#include "engine/Render/Texture.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Template.h"
#include "engine/Scene/Transform.h"
#include "game/Pet/PetModelTemplate.h"
#include "tests/game/Pet/PetCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

// What a player sees of the pet's clothes: the cloth models shown, and which skin regions are masked.
struct Look {
    std::vector<std::string> shown; // sorted
    bool chestMasked = false;
    bool legsMasked = false;

    bool operator==(const Look&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Look& look)
{
    out << "{";
    for (const std::string& name : look.shown) {
        out << name << " ";
    }
    return out << "| chest " << look.chestMasked << " legs " << look.legsMasked << "}";
}

std::vector<std::string> Names(const CharacterBodyGameData& record)
{
    std::vector<std::string> names;
    for (const auto& entry : record.cloth) {
        names.push_back(entry.value);
    }
    return names;
}

CharacterBodyGameData Record(const std::vector<std::string>& clothes)
{
    CharacterBodyGameData record("brown");
    for (const std::string& name : clothes) {
        record.cloth.push_back({name});
    }
    return record;
}

class CharacterBodyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Application::Reset();
        FillPetCatalogue();
        for (const char* prefab : {"test_cap", "test_crown", "test_glasses", "test_wings"}) {
            engine::Template::Register(prefab, [prefab](engine::Transform* parent) {
                return engine::GameObject::Create(prefab, parent);
            });
        }
    }
    void TearDown() override { engine::Application::Reset(); }

    static CharacterBody* NewPet() { return PetModelTemplate::Build(nullptr)->GetComponent<CharacterBody>(); }

    static Look LookOf(CharacterBody& body)
    {
        Look look;
        for (const auto& slot : body.cosmeticSlots()) {
            for (const auto& model : slot.models) {
                if (model.meshRenderer && model.meshRenderer->gameObject()->activeInHierarchy()) {
                    look.shown.push_back(model.meshRenderer->gameObject()->name());
                }
            }
        }
        std::sort(look.shown.begin(), look.shown.end());
        for (const auto& material : body.body()->materials()) {
            if (material->name().starts_with("Body")) {
                look.chestMasked = material->GetTexture(CharacterBody::chestAlphaProperty) != nullptr;
                look.legsMasked = material->GetTexture(CharacterBody::legsAlphaProperty) != nullptr;
            }
        }
        return look;
    }

    static const ClothData* Cloth(const std::string& name)
    {
        return DataManager::instance()->clothes->Get(name);
    }
};

TEST_F(CharacterBodyTest, ModelIsInvisibleUntilDressedAndHasEveryClothModel)
{
    CharacterBody* body = NewPet();
    ASSERT_NE(body->body(), nullptr);
    EXPECT_FALSE(body->body()->gameObject()->activeSelf());
    std::set<ClothModel> models;
    for (const auto& slot : body->cosmeticSlots()) {
        for (const auto& model : slot.models) {
            ASSERT_TRUE(model.meshRenderer) << engine::EnumName(model.model);
            EXPECT_FALSE(model.meshRenderer->gameObject()->activeSelf());
            models.insert(model.model);
        }
    }
    EXPECT_EQ(models.size(), 6u) << "a cloth model for every ClothModel";
}

struct DressingCase {
    const char* name;
    std::vector<std::string> saved; // dressed from at the start
    std::vector<std::string> worn;  // then put on one after the other; "-" is no cloth at all
    Look look;
    std::vector<std::string> after; // the saved list at the end
};

class DressingTable : public CharacterBodyTest, public ::testing::WithParamInterface<DressingCase> {};

TEST_P(DressingTable, ShowsTheClothesMasksTheSkinUnderThemAndRecordsTheLook)
{
    const DressingCase& c = GetParam();
    CharacterBodyGameData record = Record(c.saved);
    CharacterBody* body = NewPet();
    body->Setup(record);
    EXPECT_EQ(Names(record), c.saved) << "dressing from the record leaves it as it was";
    for (const std::string& name : c.worn) {
        body->SetCloth(name == "-" ? nullptr : Cloth(name));
    }
    EXPECT_EQ(LookOf(*body), c.look);
    EXPECT_EQ(Names(record), c.after);

    // The next start dresses the pet from what was recorded: it must look the same.
    CharacterBodyGameData reloaded = record;
    CharacterBody* again = NewPet();
    again->Setup(reloaded);
    EXPECT_EQ(LookOf(*again), c.look) << "after a reload";
    EXPECT_EQ(Names(reloaded), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Clothes, DressingTable,
    ::testing::Values(
        DressingCase{"ShirtThenPants",
                     {},
                     {"shirt", "pants"},
                     {{"Cloth_Pants", "Cloth_Shirt"}, true, true},
                     {"shirt", "pants"}},
        DressingCase{"PantsThenShirt",
                     {},
                     {"pants", "shirt"},
                     {{"Cloth_Pants", "Cloth_Shirt"}, true, true},
                     {"pants", "shirt"}},
        DressingCase{"SavedInEitherOrder",
                     {"pants", "shirt"},
                     {},
                     {{"Cloth_Pants", "Cloth_Shirt"}, true, true},
                     {"pants", "shirt"}},
        DressingCase{"DressHidesShirtAndPantsAndKeepsThem",
                     {"shirt", "pants"},
                     {"dress"},
                     {{"Cloth_Dress"}, true, false},
                     {"shirt", "pants", "dress"}},
        DressingCase{"TopOverTheDressBringsThePantsBack",
                     {"shirt", "pants"},
                     {"dress", "jacket"},
                     {{"Cloth_Christmas_Jacket", "Cloth_Pants"}, true, true},
                     {"pants", "dress", "jacket"}},
        DressingCase{"ADressReplacesAnother",
                     {},
                     {"dress", "tunic"},
                     {{"Cloth_Halloween_Tunic"}, true, false},
                     {"tunic"}},
        DressingCase{"EmptyDownItemUncoversTheLegs",
                     {"shirt", "pants"},
                     {"down_none"},
                     {{"Cloth_Shirt"}, true, false},
                     {"shirt"}},
        DressingCase{"EmptyUpItemUncoversTheChest", {"shirt"}, {"up_none"}, {{}, false, false}, {}},
        DressingCase{"EmptyFullItemShowsWhatWasSavedUnderIt",
                     {"shirt", "pants", "dress"},
                     {"full_none"},
                     {{"Cloth_Pants", "Cloth_Shirt"}, true, true},
                     {"shirt", "pants"}},
        DressingCase{"EmptyFullItemOnABarePet", {}, {"full_none"}, {{}, false, false}, {}},
        DressingCase{"NoClothChangesNothing", {"shirt"}, {"-"}, {{"Cloth_Shirt"}, true, false}, {"shirt"}},
        DressingCase{"UnknownSavedNameIsSkippedAndKept",
                     {"ghost", "pants"},
                     {},
                     {{"Cloth_Pants"}, false, true},
                     {"ghost", "pants"}},
        DressingCase{"UnknownNameStaysUntilItsSlotChanges",
                     {"ghost", "pants"},
                     {"down_none"},
                     {{}, false, false},
                     {"ghost"}}),
    [](const ::testing::TestParamInfo<DressingCase>& param) { return param.param.name; });

TEST_F(CharacterBodyTest, SkinGoesOnTheBodyAndAnUnknownOneStillShowsThePet)
{
    CharacterBodyGameData record("pink");
    CharacterBody* body = NewPet();
    body->Setup(record);
    ASSERT_TRUE(body->body()->gameObject()->activeSelf());
    auto texture = [body] {
        for (const auto& material : body->body()->materials()) {
            if (material->name().starts_with("Body")) {
                return material->GetTexture(CharacterBody::baseColorProperty);
            }
        }
        return std::shared_ptr<engine::Texture>();
    };
    ASSERT_NE(texture(), nullptr);
    EXPECT_EQ(texture()->name(), "skin_pink");
    body->SetSkin(*DataManager::instance()->skins->Get("brown"));
    EXPECT_EQ(record.skin, "brown");

    engine::LogCapture log;
    CharacterBodyGameData unknown("no_such_skin");
    CharacterBody* other = NewPet();
    other->Setup(unknown);
    EXPECT_TRUE(other->body()->gameObject()->activeSelf()) << "a pet with a lost skin is still drawn";
    EXPECT_EQ(unknown.skin, "no_such_skin");
    EXPECT_TRUE(log.Contains("CharacterBody: no skin \"no_such_skin\""));
}

TEST_F(CharacterBodyTest, ComplementReplacesOnlyItsOwnType)
{
    CharacterBodyGameData record("brown");
    record.complements = {{"Hat", "cap"}, {"Face", "glasses"}, {"Back", "wings"}};
    CharacterBody* body = NewPet();
    body->Setup(record);
    ASSERT_NE(body->current(ComplementType::Hat), nullptr);
    EXPECT_EQ(body->current(ComplementType::Hat)->name(), "test_cap");
    EXPECT_EQ(body->current(ComplementType::Hat)->transform()->parent()->gameObject()->name(), "HatHolder");
    engine::GameObject* face = body->current(ComplementType::Face);

    engine::Handle<engine::GameObject> cap(body->current(ComplementType::Hat));
    body->SetComplement(*DataManager::instance()->complements->Get("crown"), true);
    engine::Application::StepFrame(1.0f / 30.0f);
    EXPECT_FALSE(cap) << "the old hat is destroyed";
    EXPECT_EQ(body->current(ComplementType::Hat)->name(), "test_crown");
    EXPECT_EQ(body->current(ComplementType::Face), face);
    ASSERT_EQ(record.complements.size(), 3u);
    EXPECT_EQ(record.complements[0].value, "crown") << "the hat's entry is changed in place";

    body->SetComplement(*DataManager::instance()->complements->Get("hat_none"), false);
    EXPECT_EQ(body->current(ComplementType::Hat), nullptr);
    EXPECT_EQ(record.complements[0].value, "hat_none") << "the empty item is recorded like any other";
}

} // namespace
