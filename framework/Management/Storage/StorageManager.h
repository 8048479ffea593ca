// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/TypeName.h"
#include "engine/Data/JsonRecord.h"
#include "framework/Base/IInitializable.h"
#include "framework/Base/Singleton.h"
#include "framework/Management/Storage/Storage.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Orvalis {

// Named records of the signed-in user kept on the backend, each as JSON text under its name and its
// type's short class name. A start-up service: it fetches the catalogue of stored records once, so
// Has and Get answer locally. Needs a signed-in user (UserManager) for everything; without one every
// operation fails on the next frame and sends nothing.
class StorageManager : public Singleton<StorageManager>, public IInitializable {
public:
    using Done = std::function<void(bool)>;

    // Raised when what is still unsaved must go out now, while the signed-in account still takes it:
    // just before a change after which the account has to be activated again (a new e-mail address, a
    // guest's registration). Whoever holds a pending save writes it when this is raised.
    inline static engine::Event<> onSaveNow;

    // Replaces the catalogue with the backend's. Fails with "error" on a refusal and on a reply whose
    // list is missing or unreadable, leaving the catalogue as it was: an empty catalogue read from a bad
    // reply would make the game start a new save over the real one.
    void Initialize(Callback callback) final;

    template <typename T> bool Has(const std::string& name) const
    {
        return Find(name, TypeText<T>()) != nullptr;
    }
    template <typename T> std::optional<Storage> Get(const std::string& name) const
    {
        const Storage* found = Find(name, TypeText<T>());
        return found != nullptr ? std::optional<Storage>(*found) : std::nullopt;
    }
    // Every entry of type T, in catalogue order.
    template <typename T> std::vector<Storage> Get() const
    {
        std::vector<Storage> ofType;
        for (const Storage& storage : catalogue) {
            if (storage.type == TypeText<T>()) {
                ofType.push_back(storage);
            }
        }
        return ofType;
    }
    std::vector<Storage> storages() const { return catalogue; }

    // Fetches the record whatever the catalogue says. The callback gets nothing on a refusal and on a
    // stored text that is not a JSON object or holds none of T's fields (so "{}" never loads as an
    // all-default record); missing fields keep T's defaults.
    template <typename T> void Load(const std::string& name, std::function<void(std::optional<T>)> callback)
    {
        if (!callback) {
            return;
        }
        LoadText(name, TypeText<T>(), [callback = std::move(callback)](std::optional<std::string> text) {
            callback(text ? Parse<T>(*text) : std::nullopt);
        });
    }

    // Sends `data` as it is now. At most one save of a record is in flight: a save asked meanwhile
    // waits, a newer one replaces it, and the newest state goes out when the reply comes, so an older
    // state never lands after a newer one. Every callback hears the outcome of the write that carried
    // its state. `callback` may be empty.
    template <typename T> void Save(const std::string& name, const T& data, Done callback = nullptr)
    {
        SaveText(name, TypeText<T>(), engine::JsonRecord::ToText(data), std::move(callback));
    }

    // Sends nothing and answers false (on the next frame) when the catalogue has no such entry.
    template <typename T> void Delete(const std::string& name, Done callback = nullptr)
    {
        DeleteEntry(name, TypeText<T>(), std::move(callback));
    }

    // T's class name without its namespaces: "GameData" for GameData and for Orvalis::GameData.
    template <typename T> static std::string TypeText()
    {
        std::string full = engine::TypeName<T>();
        std::size_t point = full.rfind('.');
        return point == std::string::npos ? full : full.substr(point + 1);
    }

private:
    struct PendingSave {
        std::string text;
        std::vector<Done> callbacks;
    };
    struct RecordSaves {
        bool inFlight = false;
        std::optional<PendingSave> waiting;
    };

    template <typename T> static std::optional<T> Parse(const std::string& text)
    {
        engine::Result<engine::Json> json = engine::JsonRecord::ParseObject(text);
        if (!json || !HasAnyField<T>(json.value())) {
            return std::nullopt;
        }
        T record{};
        engine::JsonRecord::FromJson(json.value(), record);
        return record;
    }
    template <typename T> static bool HasAnyField(const engine::Json& json)
    {
        return std::apply(
            [&](const auto&... field) { return (json.contains(std::string(field.name)) || ...); }, T::fields);
    }

    const Storage* Find(const std::string& name, const std::string& type) const;
    void LoadText(const std::string& name, const std::string& type,
                  std::function<void(std::optional<std::string>)> callback);
    void SaveText(const std::string& name, const std::string& type, std::string text, Done callback);
    void Write(const std::string& name, const std::string& type, PendingSave save);
    void DeleteEntry(const std::string& name, const std::string& type, Done callback);
    // The signed-in user's token, or nothing when nobody is signed in.
    static std::optional<std::string> Token();

    std::vector<Storage> catalogue;
    std::map<std::pair<std::string, std::string>, RecordSaves> saves; // by name and type
};

} // namespace Orvalis
