// SPDX-License-Identifier: MIT
#include "framework/Management/Storage/StorageManager.h"

#include "engine/Core/Dispatcher.h"
#include "framework/Base/Request.h"
#include "framework/Management/Backend/BackendManager.h"
#include "framework/Management/User/UserManager.h"

namespace Orvalis {
namespace {

// Keeps the signed-in user's stored records in step with the backend through four token-bearing
// requests: list, load, save and delete. Initialize fills the catalogue, and successful saves and
// deletes then update it locally without fetching it again. SaveText and Write share the saves
// map, which lets one write per record travel while the newest later state waits. Reply handlers
// reach the manager through a handle, since it may be gone by then.
const BackendData& Addresses()
{
    return BackendManager::instance()->data();
}

// The catalogue in a reply's data, or nothing when the list is missing or any entry is malformed.
std::optional<std::vector<Storage>> ReadCatalogue(const std::string& data)
{
    engine::Result<engine::Json> json = engine::JsonRecord::ParseObject(data);
    // Checked by hand because reading into a record leaves a missing field at its default, which
    // would make a reply without the list look like a user with no records.
    if (!json || !json->contains("storages") || !(*json)["storages"].is_array()) {
        return std::nullopt;
    }
    StorageResponse response;
    // One malformed entry rejects the whole list; dropping just that entry would make an existing
    // record look absent.
    if (!engine::JsonRecord::FromJson(json.value(), response).clean()) {
        return std::nullopt;
    }
    std::vector<Storage> entries;
    for (const StorageResponse::Storage& entry : response.storages) {
        entries.emplace_back(entry);
    }
    return entries;
}

} // namespace

// Read afresh for each operation, and returned as a copy, so a request uses the token of whoever
// is signed in at that moment.
std::optional<std::string> StorageManager::Token()
{
    const UserData* user = UserManager::instance()->data();
    return user != nullptr ? std::optional<std::string>(user->token) : std::nullopt;
}

// Both parts must match exactly, so two types may use the same name. The pointer refers into the
// catalogue and holds only until that changes, which is why Get hands out a copy.
const Storage* StorageManager::Find(const std::string& name, const std::string& type) const
{
    for (const Storage& storage : catalogue) {
        if (storage.name == name && storage.type == type) {
            return &storage;
        }
    }
    return nullptr;
}

void StorageManager::Initialize(Callback callback)
{
    std::optional<std::string> token = Token();
    if (!token) {
        // Posted rather than called directly, so the caller's code after Initialize runs before
        // the failure arrives.
        engine::Dispatcher::Post(
            [callback = std::move(callback)] { callback(InitializationResponse(false, "error")); });
        return;
    }
    engine::Handle<StorageManager> self = this;
    Request::Post(Addresses().storageGet, {{"token", *token}},
                  [self, callback = std::move(callback)](Request::Response response) {
                      std::optional<std::vector<Storage>> entries =
                          response.success ? ReadCatalogue(response.data) : std::nullopt;
                      StorageManager* service = self.get();
                      // Leaving here before the assignment keeps the previous catalogue when the
                      // request or the reading fails.
                      if (!entries || service == nullptr) {
                          callback(InitializationResponse(false, "error"));
                          return;
                      }
                      service->catalogue = std::move(*entries);
                      callback(InitializationResponse(true, "error"));
                  });
}

void StorageManager::LoadText(const std::string& name, const std::string& type,
                              std::function<void(std::optional<std::string>)> callback)
{
    std::optional<std::string> token = Token();
    if (!token) {
        engine::Dispatcher::Post([callback = std::move(callback)] { callback(std::nullopt); });
        return;
    }
    Request::Post(Addresses().storageLoad, {{"token", *token}, {"name", name}, {"type", type}},
                  [callback = std::move(callback)](Request::Response response) {
                      // Passes the reply's text on unparsed; Load turns it into a record and
                      // applies its own checks.
                      callback(response.success ? std::optional<std::string>(std::move(response.data))
                                                : std::nullopt);
                  });
}

void StorageManager::SaveText(const std::string& name, const std::string& type, std::string text,
                              Done callback)
{
    // Creates an idle entry on the first save of a record. The reference stays valid while Write
    // looks up the same key, because map entries do not move.
    RecordSaves& record = saves[{name, type}];
    if (!record.inFlight) {
        PendingSave save{std::move(text), {}};
        save.callbacks.push_back(std::move(callback));
        Write(name, type, std::move(save));
        return;
    }
    // The newest state replaces the one still waiting; whoever asked for that one hears this write.
    if (!record.waiting) {
        record.waiting = PendingSave{};
    }
    // Example: A is in flight, B is asked and then C. C's text overwrites B's, both callbacks stay
    // in the list, and after A's reply one write of C answers them both.
    record.waiting->text = std::move(text);
    record.waiting->callbacks.push_back(std::move(callback));
}

void StorageManager::Write(const std::string& name, const std::string& type, PendingSave save)
{
    auto answer = [](std::vector<Done> callbacks, bool success) {
        for (Done& callback : callbacks) {
            // Save may be called without a callback, so the list can hold empty functions, and
            // calling one would throw.
            if (callback) {
                callback(success);
            }
        }
    };
    // Checked before inFlight is set: without a token no reply would come to clear the flag, and
    // later saves of this record would wait forever.
    std::optional<std::string> token = Token();
    if (!token) {
        engine::Dispatcher::Post([answer, callbacks = std::move(save.callbacks)]() mutable {
            answer(std::move(callbacks), false);
        });
        return;
    }
    // Set before sending, so a save asked from here on queues instead of starting a second write.
    saves[{name, type}].inFlight = true;
    engine::Handle<StorageManager> self = this;
    Request::Post(Addresses().storageSave,
                  {{"token", *token}, {"name", name}, {"type", type}, {"data", std::move(save.text)}},
                  [self, name, type, answer,
                   callbacks = std::move(save.callbacks)](Request::Response response) mutable {
                      StorageManager* service = self.get();
                      if (service == nullptr) {
                          answer(std::move(callbacks), response.success);
                          return;
                      }
                      // A first successful save makes the record visible to Has and Get; a
                      // repeated one must not add a second entry.
                      if (response.success && service->Find(name, type) == nullptr) {
                          service->catalogue.emplace_back(name, type);
                      }
                      RecordSaves& record = service->saves[{name, type}];
                      // Cleared whether or not the write succeeded, so a refused save does not
                      // block the next one. Write sets it again if a state was waiting.
                      record.inFlight = false;
                      std::optional<PendingSave> next = std::move(record.waiting);
                      // Moving from an optional leaves it engaged with an emptied value; without
                      // the reset the next reply would send that as a save.
                      record.waiting.reset();
                      // The newest state goes out before anyone hears back, so a save asked from a
                      // callback waits behind it.
                      if (next) {
                          service->Write(name, type, std::move(*next));
                      }
                      answer(std::move(callbacks), response.success);
                  });
}

void StorageManager::DeleteEntry(const std::string& name, const std::string& type, Done callback)
{
    std::optional<std::string> token = Token();
    // Without a catalogue entry or a token no request is sent; both cases share the posted
    // failure.
    if (Find(name, type) == nullptr || !token) {
        engine::Dispatcher::Post([callback = std::move(callback)] {
            if (callback) {
                callback(false);
            }
        });
        return;
    }
    engine::Handle<StorageManager> self = this;
    Request::Post(Addresses().storageDelete, {{"token", *token}, {"name", name}, {"type", type}},
                  [self, name, type, callback = std::move(callback)](Request::Response response) {
                      StorageManager* service = self.get();
                      if (response.success && service != nullptr) {
                          // The entry goes only after the backend has confirmed, so a refused
                          // delete leaves the record listed.
                          std::erase_if(service->catalogue,
                                        [&](const Storage& s) { return s.name == name && s.type == type; });
                      }
                      if (callback) {
                          callback(response.success);
                      }
                  });
}

} // namespace Orvalis
