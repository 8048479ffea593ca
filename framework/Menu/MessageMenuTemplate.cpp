// SPDX-License-Identifier: MIT
#include "framework/Menu/MessageMenuTemplate.h"

#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/ContentSizeFitter.h"
#include "engine/UI/HorizontalLayoutGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "engine/UI/VerticalLayoutGroup.h"
#include "framework/Menu/MenuWidgets.h"
#include "framework/Menu/MessageMenu.h"

namespace Orvalis {

namespace {

// Assembles the message dialog from MenuWidgets pieces, outermost first: a full-screen root, a
// backdrop, a centred panel, and in it the text and two button rows. Layout groups place the
// panel's contents, so those pieces need no positions of their own. The menu component is added
// last and receives pointers to the finished pieces, which it uses to switch rows and fill in
// texts.
constexpr engine::Vector2 buttonSize{380.0f, 150.0f};

engine::GameObject* CreateSection(const char* name, engine::Transform* parent)
{
    engine::GameObject* section = MenuWidgets::CreateRect(name, parent);
    auto* row = section->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing(48.0f);
    row->childAlignment(engine::Alignment::MiddleCenter);
    return section;
}

} // namespace

MessageMenu* BuildMessageMenu(engine::Transform* canvas)
{
    engine::GameObject* root = MenuWidgets::CreateMenuObject("MessageMenu", canvas);
    // Created before the panel, so it draws behind it.
    MenuWidgets::Stretch(
        MenuWidgets::CreateImage("Backdrop", root->transform(), MenuWidgets::dim)->rectTransform());

    engine::Image* panelImage = MenuWidgets::CreateImage("Panel", root->transform(), MenuWidgets::panel);
    engine::RectTransform* panel = panelImage->rectTransform();
    // The height of 600 is only a start: the fitter below sets it from the content, while the
    // width stays 900.
    MenuWidgets::Place(panel, {0.5f, 0.5f}, {900.0f, 600.0f});
    auto* column = panelImage->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    column->padding({64.0f, 64.0f, 80.0f, 72.0f});
    column->spacing(64.0f);
    column->childControlWidth(true);
    column->childControlHeight(true);
    panelImage->gameObject()->AddComponent<engine::ContentSizeFitter>()->verticalFit(
        engine::FitMode::PreferredSize);

    engine::Text* message =
        MenuWidgets::CreateText("MessageText", panel, MenuWidgets::bodySize, MenuWidgets::ink);

    engine::GameObject* single = CreateSection("SingleSection", panel);
    engine::Button* singleAccept =
        MenuWidgets::CreateButton("AcceptButton", single->transform(), MenuWidgets::accent, buttonSize);

    engine::GameObject* multiple = CreateSection("MultipleSection", panel);
    engine::Button* cancel =
        MenuWidgets::CreateButton("CancelButton", multiple->transform(), MenuWidgets::secondary, buttonSize);
    engine::Button* accept =
        MenuWidgets::CreateButton("AcceptButton", multiple->transform(), MenuWidgets::accent, buttonSize);
    multiple->SetActive(false);

    auto* menu = root->AddComponent<MessageMenu>();
    // Filled by position, in the order of the Parts fields: accept goes before cancel although
    // cancel was created first to lead the row. Both are Button pointers, so swapping them would
    // compile and make yes answer no.
    menu->parts(MessageMenu::Parts{panel, message, single, singleAccept, multiple, accept, cancel});
    return menu;
}

} // namespace Orvalis
