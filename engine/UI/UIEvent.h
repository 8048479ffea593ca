// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/Subscription.h"

#include <cstdint>
#include <functional>
#include <map>
#include <utility>

namespace engine {

// Zero is never handed out, so it can mean "no listener".
using ListenerId = std::uint64_t;

// The listener list of a control (a button's click, a slider's change). Listeners a template factory
// sets are kept apart from those code adds, so a menu that rebinds a control on every opening removes
// only its own and never the template's; adding never replaces another. Template listeners run first,
// then code ones, each in the order added. A listener may add or remove listeners (itself included)
// while the event is raised; one removed is not called after its removal.
template <typename... Args> class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    ListenerId AddListener(Listener listener) { return Add(codeEvent, codeListeners, std::move(listener)); }
    ListenerId AddTemplateListener(Listener listener)
    {
        return Add(templateEvent, templateListeners, std::move(listener));
    }

    // Removes one listener of either kind; false when the id is unknown (already removed).
    bool RemoveListener(ListenerId id)
    {
        return codeListeners.erase(id) > 0 || templateListeners.erase(id) > 0;
    }
    void RemoveAllCodeListeners() { codeListeners.clear(); }

    int codeListenerCount() const { return static_cast<int>(codeListeners.size()); }
    int templateListenerCount() const { return static_cast<int>(templateListeners.size()); }

    void Invoke(Args... args)
    {
        templateEvent.Raise(args...);
        codeEvent.Raise(args...);
    }

private:
    ListenerId Add(Event<Args...>& event, std::map<ListenerId, Subscription>& kept, Listener listener)
    {
        if (!listener) {
            return 0;
        }
        kept.emplace(++lastId, event.Add(std::move(listener)));
        return lastId;
    }

    Event<Args...> templateEvent;
    Event<Args...> codeEvent;
    std::map<ListenerId, Subscription> templateListeners;
    std::map<ListenerId, Subscription> codeListeners;
    ListenerId lastId = 0;
};

} // namespace engine
