// SPDX-License-Identifier: MIT
#include "engine/Storage/SecretServiceCredentialStore.h"

#include "base/Log.h"

#include <libsecret/secret.h>

#include <algorithm>

namespace engine {

// One asynchronous call in flight. It lives until libsecret calls back, which it always does, also
// after a cancel; `store` goes null when the store goes first, and `settled` is set once the caller
// has had its answer (from libsecret or from the time-out), so the caller hears exactly once.
struct SecretServiceCredentialStore::Call {
    SecretServiceCredentialStore* store = nullptr;
    // The call holds one reference from Start until Completed drops it, so both the time-out and
    // the store's destructor can still cancel through it.
    GCancellable* cancellable = nullptr;
    std::chrono::steady_clock::time_point deadline;
    // Set by Start's caller. It turns `secret` and `error` into the user's callback and is run
    // from Completed or ExpireOverdue, whichever settles the call first.
    std::function<void(Call&)> complete;
    bool settled = false;
    // What libsecret answered; `error` empty on success.
    std::optional<std::string> secret;
    std::string error;

    // Takes the call off its store's list. After the store's destructor has cleared `store` there
    // is no list left to touch, so this does nothing.
    void Detach()
    {
        if (store != nullptr) {
            std::erase(store->calls, this);
        }
    }
};

namespace {

using Call = SecretServiceCredentialStore::Call;

// The attribute names and string types here must match the name and value pairs passed to each
// secret_password_ call, whose variable argument list ends with nullptr. The entry with a null
// name ends the attribute table.
const SecretSchema* Schema()
{
    static const SecretSchema schema = {
        "org.pibo.Credential",
        SECRET_SCHEMA_NONE,
        {
            {"application", SECRET_SCHEMA_ATTRIBUTE_STRING},
            {"key", SECRET_SCHEMA_ATTRIBUTE_STRING},
            {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING},
        },
        0,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
    };
    return &schema;
}

// Takes ownership of a GError and gives its text (never holding a secret: libsecret reports D-Bus and
// service errors only).
std::string TakeMessage(GError* error)
{
    // The text is copied before the error is freed. The fallback text keeps the result non-empty
    // when there is no message, which matters because an empty Call::error reads as success.
    std::string message = error != nullptr && error->message != nullptr ? error->message : "unknown error";
    if (error != nullptr) {
        g_error_free(error);
    }
    return message;
}

// Shared by all stores: the constructor adds, the destructor removes, and the static Poll walks it
// to reach each store's overdue calls.
std::vector<SecretServiceCredentialStore*>& LiveStores()
{
    static std::vector<SecretServiceCredentialStore*> stores;
    return stores;
}

// libsecret's completion, on the main thread from inside Poll: read the answer, hand it over unless the
// time-out already did, and free the call.
template <typename Finish> void Completed(GObject*, GAsyncResult* result, gpointer data, Finish finish)
{
    auto* call = static_cast<Call*>(data);
    GError* error = nullptr;
    // The finish step runs even for a settled or orphaned call, because it collects the result or
    // error that libsecret hands over. LookedUp, Stored and Cleared each pass the finish function
    // that pairs with the request they complete.
    finish(*call, result, &error);
    if (error != nullptr) {
        call->error = TakeMessage(error);
    }
    // After a time-out the cancelled request still arrives here, with `settled` already true, so
    // it is only cleaned up. `settled` is set before the callback runs, so pendingCalls no longer
    // counts this call when the callback asks.
    if (!call->settled && call->store != nullptr) {
        call->settled = true;
        call->complete(*call);
    }
    // Detaching comes after the callback because the callback may destroy the store. The
    // destructor then still finds this call in `calls` and clears its `store`, which makes Detach
    // a no-op.
    call->Detach();
    g_object_unref(call->cancellable);
    delete call;
}

// A lookup that finds nothing gives null without an error, so `secret` stays empty and the caller
// gets nullopt with nothing logged.
void LookedUp(GObject* source, GAsyncResult* result, gpointer data)
{
    Completed(source, result, data, [](Call& call, GAsyncResult* answer, GError** error) {
        gchar* secret = secret_password_lookup_finish(answer, error);
        if (secret != nullptr) {
            call.secret = std::string(secret);
            secret_password_free(secret); // wipes the library's copy before freeing it
        }
    });
}

void Stored(GObject* source, GAsyncResult* result, gpointer data)
{
    Completed(source, result, data, [](Call&, GAsyncResult* answer, GError** error) {
        (void)secret_password_store_finish(answer, error);
    });
}

void Cleared(GObject* source, GAsyncResult* result, gpointer data)
{
    // False with no error means there was nothing to remove, which is a success.
    Completed(source, result, data, [](Call&, GAsyncResult* answer, GError** error) {
        (void)secret_password_clear_finish(answer, error);
    });
}

} // namespace

SecretServiceCredentialStore::SecretServiceCredentialStore(std::string applicationName,
                                                           std::chrono::milliseconds answerTimeout)
    : application(std::move(applicationName)), timeout(answerTimeout)
{
    LiveStores().push_back(this);
}

// Calls still in flight are cancelled but not deleted here, since libsecret holds their pointers
// and Completed frees them later. With `store` cleared first, their callbacks, which capture this
// store, are never run.
SecretServiceCredentialStore::~SecretServiceCredentialStore()
{
    std::erase(LiveStores(), this);
    for (Call* call : calls) {
        call->store = nullptr;
        g_cancellable_cancel(call->cancellable);
    }
}

// Turns a failure reason into a failed Status, so callers can return it directly. The lookups call
// it just for the log line, as they have no Status to give.
Status SecretServiceCredentialStore::Unavailable(std::string reason)
{
    if (!reportedUnavailable) {
        reportedUnavailable = true;
        Log::Warning("SecretServiceCredentialStore: no Secret Service answers ({}); credentials are not "
                     "remembered on this device",
                     reason);
    }
    return Status::Fail(std::move(reason));
}

std::optional<std::string> SecretServiceCredentialStore::Get(std::string_view key)
{
    std::string keyText(key);
    GError* error = nullptr;
    gchar* secret = secret_password_lookup_sync(Schema(), nullptr, &error, "application", application.c_str(),
                                                "key", keyText.c_str(), nullptr);
    // A missing item and a failed lookup both come back as nullopt; only the failure goes through
    // Unavailable.
    if (error != nullptr) {
        Unavailable(TakeMessage(error));
        return std::nullopt;
    }
    if (secret == nullptr) {
        return std::nullopt;
    }
    std::string value(secret);
    secret_password_free(secret);
    return value;
}

Status SecretServiceCredentialStore::Set(std::string_view key, std::string_view secret)
{
    std::string keyText(key);
    std::string secretText(secret);
    // The label is the item's display name in the keyring. Lookups match on the two attributes
    // instead, so an application "demo" with key "token" is labelled "demo: token" but found by
    // "demo" and "token".
    std::string label = application + ": " + keyText;
    GError* error = nullptr;
    gboolean stored = secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, label.c_str(),
                                                 secretText.c_str(), nullptr, &error, "application",
                                                 application.c_str(), "key", keyText.c_str(), nullptr);
    std::fill(secretText.begin(), secretText.end(), '\0');
    if (!stored) {
        return Unavailable(TakeMessage(error));
    }
    return Status::Ok();
}

Status SecretServiceCredentialStore::Delete(std::string_view key)
{
    std::string keyText(key);
    GError* error = nullptr;
    secret_password_clear_sync(Schema(), nullptr, &error, "application", application.c_str(), "key",
                               keyText.c_str(), nullptr);
    // The returned flag is ignored because it is also false when no item matched. Only an error
    // makes the delete fail.
    if (error != nullptr) {
        return Unavailable(TakeMessage(error));
    }
    return Status::Ok();
}

// Registers a call before its request is sent. The pointer then travels through libsecret as user
// data, and Completed deletes it, so each Start must be followed by exactly one request that uses
// it. With a 10 s time-out, a call started at 100 s on the steady clock is overdue from 110 s.
SecretServiceCredentialStore::Call* SecretServiceCredentialStore::Start(std::function<void(Call&)> complete)
{
    auto* call = new Call;
    call->store = this;
    call->cancellable = g_cancellable_new();
    call->deadline = std::chrono::steady_clock::now() + timeout;
    call->complete = std::move(complete);
    calls.push_back(call);
    return call;
}

// Returns at once; `found` runs later from Poll, with nullopt for a missing item, an error or a
// time-out. Unavailable is called before `found`, so the store is not used again by this lambda
// once the user's code has run.
void SecretServiceCredentialStore::Get(std::string_view key, Found found)
{
    std::string keyText(key);
    Call* call = Start([this, found = std::move(found)](Call& answered) {
        if (!answered.error.empty()) {
            Unavailable(answered.error);
        }
        found(std::move(answered.secret));
    });
    secret_password_lookup(Schema(), call->cancellable, LookedUp, call, "application", application.c_str(),
                           "key", keyText.c_str(), nullptr);
}

void SecretServiceCredentialStore::Set(std::string_view key, std::string_view secret, Done done)
{
    std::string keyText(key);
    std::string secretText(secret);
    std::string label = application + ": " + keyText;
    Call* call = Start([this, done = std::move(done)](Call& answered) {
        // The Status is complete before `done` runs, and a failure is logged even when the caller
        // passed an empty `done`.
        Status stored = answered.error.empty() ? Status::Ok() : Unavailable(answered.error);
        if (done) {
            done(std::move(stored));
        }
    });
    // libsecret copies the secret into its own wiped memory before this returns.
    secret_password_store(Schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), secretText.c_str(),
                          call->cancellable, Stored, call, "application", application.c_str(), "key",
                          keyText.c_str(), nullptr);
    std::fill(secretText.begin(), secretText.end(), '\0');
}

// Follows the same path as the asynchronous Set. Removing a key that was never stored reports Ok,
// because Cleared leaves `error` empty in that case.
void SecretServiceCredentialStore::Delete(std::string_view key, Done done)
{
    std::string keyText(key);
    Call* call = Start([this, done = std::move(done)](Call& answered) {
        Status deleted = answered.error.empty() ? Status::Ok() : Unavailable(answered.error);
        if (done) {
            done(std::move(deleted));
        }
    });
    secret_password_clear(Schema(), call->cancellable, Cleared, call, "application", application.c_str(),
                          "key", keyText.c_str(), nullptr);
}

void SecretServiceCredentialStore::ExpireOverdue()
{
    auto now = std::chrono::steady_clock::now();
    // A completion may start another call, so walk a copy.
    std::vector<Call*> waiting = calls;
    for (Call* call : waiting) {
        // A timed-out call stays in `calls` until libsecret calls back, so settled ones must be
        // skipped or they would be answered again each frame.
        if (call->settled || now < call->deadline) {
            continue;
        }
        // Settled before the cancel, so the completion that the cancel brings about finds the call
        // answered and stays silent towards the caller.
        call->settled = true;
        g_cancellable_cancel(call->cancellable);
        call->error = "no answer within " + std::to_string(timeout.count()) + " ms";
        call->secret.reset();
        call->complete(*call);
    }
}

// Arrived answers are dispatched before deadlines are checked, so an answer handled in this pass
// still counts when its deadline has just gone by. The FALSE argument makes each iteration return
// at once when nothing is ready.
void SecretServiceCredentialStore::Poll()
{
    // Bounded, so a flood of sources can never hold the frame; what is left runs next frame.
    for (int i = 0; i < 64 && g_main_context_iteration(nullptr, FALSE); ++i) {
    }
    std::vector<SecretServiceCredentialStore*> stores = LiveStores();
    for (SecretServiceCredentialStore* store : stores) {
        store->ExpireOverdue();
    }
}

// Settled calls may still be in the list awaiting libsecret's callback, so the list's size would
// count too many.
int SecretServiceCredentialStore::pendingCalls() const
{
    return static_cast<int>(
        std::count_if(calls.begin(), calls.end(), [](const Call* call) { return !call->settled; }));
}

} // namespace engine
