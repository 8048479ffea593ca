// SPDX-License-Identifier: MIT
#include "engine/Storage/SecretServiceCredentialStore.h"

#include "engine/Core/Log.h"

#include <libsecret/secret.h>

#include <algorithm>

namespace engine {
namespace {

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
        0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    };
    return &schema;
}

// Takes ownership of a GError and gives its text (never holding a secret: libsecret reports D-Bus and
// service errors only).
std::string TakeMessage(GError* error)
{
    std::string message = error != nullptr && error->message != nullptr ? error->message : "unknown error";
    if (error != nullptr) {
        g_error_free(error);
    }
    return message;
}

} // namespace

SecretServiceCredentialStore::SecretServiceCredentialStore(std::string applicationName)
    : application(std::move(applicationName))
{
}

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
    if (error != nullptr) {
        Unavailable(TakeMessage(error));
        return std::nullopt;
    }
    if (secret == nullptr) {
        return std::nullopt;
    }
    std::string value(secret);
    secret_password_free(secret); // wipes the library's copy before freeing it
    return value;
}

Status SecretServiceCredentialStore::Set(std::string_view key, std::string_view secret)
{
    std::string keyText(key);
    std::string secretText(secret);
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
    if (error != nullptr) {
        return Unavailable(TakeMessage(error));
    }
    return Status::Ok();
}

} // namespace engine
