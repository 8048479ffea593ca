// SPDX-License-Identifier: MIT
#include "framework/Menu/AchievementMenu.h"

#include "engine/UI/LayoutRebuilder.h"
#include "framework/Management/Achievement/AchievementManager.h"
#include "framework/Menu/AchievementMenuElement.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace Orvalis {

// Fills the achievements list anew at each opening: the manager's records are sorted, one row is
// created per record from the template, and the base menu is then opened. The parts must be set
// before the first opening.
void AchievementMenu::parts(const Parts& value)
{
    holder = value.achievementHolder;
    element = value.achievementElement;
    close = value.closeButton;
}

void AchievementMenu::Open(Callback callback)
{
    if (achievementContent) {
        achievementContent->Clear();
    }
    achievementContent.emplace(holder.get(), element);

    // References are sorted instead of records, so the manager's own list keeps its order.
    std::vector<std::reference_wrapper<const AchievementData>> listed;
    for (const AchievementData& achievement : AchievementManager::instance()->achievements().Get()) {
        listed.emplace_back(achievement);
    }
    // Stable, so each group keeps the catalogue's order from one opening to the next.
    std::stable_sort(listed.begin(), listed.end(), [](const AchievementData& a, const AchievementData& b) {
        // Records done A, open B, done C, open D are listed as B, D, A, C.
        return !a.completed() && b.completed();
    });
    for (const AchievementData& achievement : listed) {
        engine::GameObject* row = achievementContent->Create();
        if (auto* shown = row != nullptr ? row->GetComponent<AchievementMenuElement>() : nullptr) {
            shown->Setup(achievement);
        }
    }
    if (engine::RectTransform* list = holder.get()) {
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(list);
    }
    if (engine::Button* button = close.get()) {
        const engine::Handle<AchievementMenu> self(this);
        // Open runs many times on the same button; without this, each opening would add another
        // listener.
        button->onClick().RemoveAllCodeListeners();
        button->onClick().AddListener([self] {
            if (AchievementMenu* menu = self.get()) {
                menu->Close();
            }
        });
    }
    Menu::Open(std::move(callback));
}

std::vector<AchievementMenuElement*> AchievementMenu::elements() const
{
    // Before the first opening there is no content, so the list is empty.
    return achievementContent ? achievementContent->GetComponents<AchievementMenuElement>()
                              : std::vector<AchievementMenuElement*>{};
}

} // namespace Orvalis
