// SPDX-License-Identifier: MIT
#include "framework/Management/Status/StatusManager.h"

#include "base/Log.h"
#include "engine/Data/JsonRecord.h"
#include "engine/Platform/Platform.h"
#include "framework/Base/Request.h"
#include "framework/Management/Application/ApplicationManager.h"
#include "framework/Management/Backend/BackendManager.h"
#include "framework/Menu/MessageMenu.h"

namespace Orvalis {

// Fetches the backend's status at start-up and decides whether start-up may go on. The reply
// passes through two conversions, JSON text to StatusResponse and then to StatusData, and the
// result is stored before Gate judges it. Gate looks at maintenance first and at the application's
// version second. In the outdated case the answer waits until the player has closed the dialog.
void StatusManager::Initialize(Callback callback)
{
    engine::Handle<StatusManager> self = this;
    Request::Get(BackendManager::instance()->data().status,
                 [self, callback = std::move(callback)](Request::Response response) {
                     if (!response.success) {
                         callback(InitializationResponse(false, "error"));
                         return;
                     }
                     engine::Result<StatusResponse> wire =
                         engine::JsonRecord::FromText<StatusResponse>(response.data);
                     // A parse error is carried over into the second result, so the check below
                     // handles bad JSON and unknown values alike.
                     engine::Result<StatusData> read = wire ? StatusData::From(wire.value())
                                                            : engine::Result<StatusData>::Fail(wire.error());
                     StatusManager* service = self.get();
                     // The handle is looked up only now because the service may have gone while
                     // the request was under way; the callback is answered even then.
                     if (!read || service == nullptr) {
                         engine::Log::Warning("StatusManager: the status reply cannot be read: {}",
                                              read ? "service gone" : read.error());
                         callback(InitializationResponse(false, "error"));
                         return;
                     }
                     // Stored before the gate decides, so data() also holds the status when
                     // start-up stops for maintenance or an old version.
                     service->status = read.value();
                     service->Gate(read.value(), std::move(callback));
                 });
}

void StatusManager::Gate(const StatusData& read, Callback callback)
{
    // Maintenance comes before the version check, so an outdated application meeting an inactive
    // backend reports "error_maintenance" and shows no version dialog.
    if (read.status == ApplicationStatus::Inactive) {
        engine::Log::Info(
            "StatusManager: the backend gave status {} (version {}.{}.{}); start-up stops for maintenance",
            engine::EnumName(read.status), read.version.major, read.version.minor, read.version.patch);
        callback(InitializationResponse(false, "error_maintenance"));
        return;
    }
    std::optional<Version> own = Version::Parse(engine::Platform::ApplicationVersion());
    if (!own) {
        engine::Log::Error("StatusManager: this application's version '{}' is not major.minor.patch",
                           engine::Platform::ApplicationVersion());
        callback(InitializationResponse(false, "error"));
        return;
    }
    // Only Greater goes on to the outdated path below; any other outcome lets start-up continue.
    if (own->Compare(read.version) != Version::Comparison::Greater) {
        callback(InitializationResponse(true, "error"));
        return;
    }
    engine::Log::Info("StatusManager: this application ({}) is older than the backend's version {}.{}.{}",
                      engine::Platform::ApplicationVersion(), read.version.major, read.version.minor,
                      read.version.patch);
    MessageMenu* dialog = MessageMenu::instance();
    if (dialog == nullptr) {
        engine::Log::Error("StatusManager: this application is outdated and there is no dialog to say so");
        callback(InitializationResponse(false, "error"));
        return;
    }
    // Outdated: whatever the player answers, start-up stops; yes first opens the store page.
    dialog->Open("dialogue_version", std::function<void(bool)>([callback = std::move(callback)](bool update) {
                     if (update) {
                         // Read when the player answers, not when the dialog opens; with no store
                         // address, yes just ends start-up as no does.
                         const std::string& store = ApplicationManager::instance()->data().storeUrl;
                         if (!store.empty()) {
                             (void)engine::Platform::OpenUrl(store);
                         }
                     }
                     callback(InitializationResponse(false, "error"));
                 }));
}

} // namespace Orvalis
