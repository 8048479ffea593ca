// SPDX-License-Identifier: MIT
#include "game/Menu/ReviewMenu.h"

#include "base/Log.h"
#include "engine/Platform/Platform.h"
#include "engine/UI/LayoutRebuilder.h"
#include "framework/Management/Application/ApplicationManager.h"
#include "framework/Menu/LocalizedText.h"
#include "framework/Menu/MessageMenu.h"
#include "game/Management/TimeManager.h"

#include <functional>

// Asks on one chosen launch whether the player likes the game, and leads the answer to a second
// question that may open a web page. Open checks the launch, wires both buttons and shows the
// panel; a tap calls Answer, which closes the panel and then asks through MessageMenu. The
// listeners hold a Handle, so they do nothing once the menu is gone. parts has to run before Open,
// as it sets the launch to compare with.
void ReviewMenu::parts(const Parts& value)
{
    panelRect = value.panel;
    positive = value.positiveButton;
    negative = value.negativeButton;
    launch = value.count;
}

bool ReviewMenu::Open()
{
    // The counts must be equal: with a count of 3, a prompt not shown at 3 is not made up for at
    // 4.
    if (TimeManager::instance()->GetApplicationCount() != launch || isOpen()) {
        return false;
    }
    Orvalis::LocalizedText::RefreshUnder(gameObject());
    const engine::Handle<ReviewMenu> self(this);
    if (engine::Button* button = positive.get()) {
        button->onClick().RemoveAllCodeListeners();
        button->onClick().AddListener([self] {
            if (ReviewMenu* menu = self.get()) {
                menu->Answer("dialogue_review_true",
                             Orvalis::ApplicationManager::instance()->data().storeUrl);
            }
        });
    }
    if (engine::Button* button = negative.get()) {
        button->onClick().RemoveAllCodeListeners();
        button->onClick().AddListener([self] {
            if (ReviewMenu* menu = self.get()) {
                menu->Answer("dialogue_review_false",
                             Orvalis::ApplicationManager::instance()->data().supportUrl);
            }
        });
    }
    // The texts were just refreshed and may have new lengths, so the panel is fitted before it
    // shows.
    if (engine::RectTransform* box = panelRect.get()) {
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(box);
    }
    Menu::Open();
    return true;
}

void ReviewMenu::Answer(const char* question, std::string url)
{
    // The callback holds no menu, only the url and the bare `question` pointer, which must
    // therefore be a string literal.
    Close([question, url = std::move(url)] {
        Orvalis::MessageMenu* message = Orvalis::MessageMenu::instance();
        if (message == nullptr) {
            return;
        }
        message->Open(question, std::function<void(bool)>([url](bool yes) {
                          if (!yes) {
                              return;
                          }
                          if (engine::Status opened = engine::Platform::OpenUrl(url); !opened) {
                              engine::Log::Warning("ReviewMenu: the link could not be opened: {}",
                                                   opened.error());
                          }
                      }));
    });
}
