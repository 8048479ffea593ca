// SPDX-License-Identifier: MIT
#include "engine/Platform/PlatformServices.h"

#include "engine/Data/AssetCatalogue.h"
#include "engine/Data/StringTables.h"
#include "engine/Net/HttpClient.h"
#include "engine/Net/NetworkLayer.h"
#include "engine/Net/RelayService.h"
#include "engine/Platform/CloudServices.h"
#include "engine/Storage/SecretServiceCredentialStore.h"

namespace engine {

// Gives each default service its turn in a fixed order, one after another on the caller's thread,
// so slow work in one delays the services after it and the frame.
void PlatformServices::Poll()
{
    HttpClient::Default().Poll();
    AssetCatalogue::Default().Poll();
    StringTables::Default().Poll();
    CloudServices::Default().Poll();
    RelayService::Default().Poll();
    NetworkLayer::Default().Poll();
    SecretServiceCredentialStore::Poll();
}

} // namespace engine
