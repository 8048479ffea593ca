// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Handle.h"
#include "engine/UI/EventHandlers.h"
#include "engine/UI/Selectable.h"
#include "engine/UI/UIEvent.h"

#include <string>
#include <vector>

namespace engine {

class GameObject;
class Text;

// A choice among text options. Its caption shows the chosen option; a click opens a list of every
// option under it (above it when there is no room below) on top of its canvas, with a transparent
// blocker behind the list: choosing a row sets the value and closes the list, a touch anywhere else
// just closes it.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    const std::vector<std::string>& options() const { return choices; }
    // Keeps the value within the new options without telling listeners.
    void options(std::vector<std::string> value);
    void AddOptions(const std::vector<std::string>& more);
    void ClearOptions();

    int value() const { return chosen; }
    // Clamped to the options (0 when there are none); listeners hear a change.
    void value(int index);
    void SetValueWithoutNotify(int index);
    UIEvent<int>& onValueChanged() { return changed; }

    Handle<Text> captionText() const { return caption; }
    void captionText(Handle<Text> value);
    void RefreshShownValue();

    bool isExpanded() const { return static_cast<bool>(listObject); }
    void Show();
    void Hide();
    // The open list (its rows are its children, in option order); null while closed.
    GameObject* list() const { return listObject.get(); }

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnDisable() override;

private:
    void Set(int index, bool notify);

    std::vector<std::string> choices;
    int chosen = 0;
    UIEvent<int> changed;
    Handle<Text> caption;
    Handle<GameObject> listObject;
    Handle<GameObject> blockerObject;
};

} // namespace engine
