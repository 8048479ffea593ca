// SPDX-License-Identifier: MIT
#include "framework/Menu/Content.h"

#include "base/Log.h"
#include "engine/Scene/Object.h"
#include "engine/UI/RectTransform.h"

#include <algorithm>

namespace Orvalis {

// Keeps a list of handles to the rows it clones, so a row destroyed elsewhere reads as gone
// instead of dangling. Creating appends to the list, while clearing and removing drop the handle
// as well as the object. Reads filter out dead rows.
Content::Content(engine::RectTransform* rowHolder, engine::Template rowTemplate)
    : holder(rowHolder), reference(std::move(rowTemplate))
{
}

engine::GameObject* Content::Create()
{
    engine::RectTransform* parent = holder.get();
    // Both failures give null, so callers must check the result before filling the row.
    if (parent == nullptr || !reference.valid()) {
        engine::Log::Error("Content: cannot create a row of \"{}\": {}", reference.name(),
                           parent == nullptr ? "the holder is gone" : "no such template");
        return nullptr;
    }
    engine::GameObject* row = engine::Object::Instantiate(reference, parent);
    if (row == nullptr) {
        return nullptr;
    }
    row->SetActive(true);
    rows.emplace_back(row);
    return row;
}

void Content::Clear()
{
    for (const engine::Handle<engine::GameObject>& row : rows) {
        if (engine::GameObject* object = row.get()) {
            engine::Object::Destroy(object);
        }
    }
    // Rows created later in the same frame start from an empty list, although the old objects
    // still exist until it ends.
    rows.clear();
}

void Content::Remove(engine::GameObject* element)
{
    const auto found = std::find(rows.begin(), rows.end(), engine::Handle<engine::GameObject>(element));
    // An object that is not in this list is left alone, not destroyed.
    if (found == rows.end()) {
        return;
    }
    rows.erase(found);
    engine::Object::Destroy(element);
}

std::vector<engine::GameObject*> Content::elements() const
{
    std::vector<engine::GameObject*> live;
    for (const engine::Handle<engine::GameObject>& row : rows) {
        if (engine::GameObject* object = row.get()) {
            live.push_back(object);
        }
    }
    return live;
}

} // namespace Orvalis
