// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Subscription.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// A typed listener list. Only the owner raises; anyone may listen through Add, keeping the returned
// Subscription for as long as it wants to hear. Raising walks a snapshot of the listeners taken when the
// raise begins: listeners added during a raise are first called by the next raise, and a listener removed
// during a raise is not called after its removal, even when it was in the snapshot. A listener may also
// destroy the event itself; no further listener is called then.
template <typename... Args> class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() : list(std::make_shared<List>()) {}
    ~Event() { Clear(); }
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Subscription Add(Listener listener)
    {
        auto entry = std::make_shared<Entry>();
        entry->id = ++list->lastId;
        entry->call = std::move(listener);
        list->entries.push_back(entry);
        return Subscription(list, entry->id);
    }

    // Arguments are passed as lvalues to each listener in turn, so a listener must not move from them.
    void Raise(Args... args) const
    {
        std::shared_ptr<List> keep = list; // the event may be destroyed by a listener
        std::vector<std::shared_ptr<Entry>> snapshot = keep->entries;
        for (const std::shared_ptr<Entry>& entry : snapshot) {
            if (entry->removed) {
                continue;
            }
            entry->call(args...);
        }
    }

    void operator()(Args... args) const { Raise(args...); }

    // Removes every listener; their Subscriptions become inert.
    void Clear()
    {
        for (auto& entry : list->entries) {
            entry->removed = true;
        }
        list->entries.clear();
    }

    std::size_t listenerCount() const { return list->entries.size(); }

private:
    struct Entry {
        std::uint64_t id = 0;
        Listener call;
        bool removed = false;
    };

    struct List final : detail::ListenerListBase {
        std::vector<std::shared_ptr<Entry>> entries;
        std::uint64_t lastId = 0;

        void Remove(std::uint64_t id) override
        {
            auto found =
                std::find_if(entries.begin(), entries.end(), [id](const auto& e) { return e->id == id; });
            if (found != entries.end()) {
                (*found)->removed = true;
                entries.erase(found);
            }
        }
    };

    std::shared_ptr<List> list;
};

} // namespace engine
