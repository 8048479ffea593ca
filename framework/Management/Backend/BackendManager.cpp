// SPDX-License-Identifier: MIT
#include "framework/Management/Backend/BackendManager.h"

#include "base/Log.h"
#include "framework/Base/Url.h"

#include <cstdlib>

namespace Orvalis {

// Resolves the addresses in two stages, each built on first use and then kept: the shipped record,
// and a copy of it moved to the server ChooseServer stored. The choice is static and shared by the
// class, while both records belong to the service object. ChooseServer has to come first because a
// built copy never looks at the choice again.
const BackendAsset& BackendManager::backendData()
{
    if (!shipped) {
        engine::Result<BackendAsset> loaded = BackendAsset::Load(BackendAsset::DefaultPath());
        if (!loaded) {
            // Every request then fails at once with an empty address, so start-up stops at the status gate.
            engine::Log::Error("BackendManager: no backend addresses: {}", loaded.error());
        }
        // The empty record is kept too, so a failed load is neither retried nor logged again.
        shipped = loaded ? loaded.value() : BackendAsset{};
    }
    return *shipped;
}

const BackendData& BackendManager::data()
{
    if (!built) {
        BackendData addresses = backendData();
        if (chosen) {
            // A failed Repoint changes nothing, so the shipped addresses stay in use after the
            // error is logged.
            if (engine::Status moved = addresses.Repoint(*chosen); !moved) {
                engine::Log::Error("BackendManager: cannot point the addresses at {}: {}", *chosen,
                                   moved.error());
            }
        }
        built = std::move(addresses);
    }
    return *built;
}

engine::Status BackendManager::ChooseServer(std::optional<std::string_view> commandLine)
{
    // An empty variable counts as unset, but an empty command-line value counts as given and goes
    // through the checks below.
    std::optional<std::string> origin;
    std::string source = "--backend";
    if (commandLine) {
        origin = std::string(*commandLine);
    } else if (const char* variable = std::getenv("PIBO_BACKEND"); variable != nullptr && *variable != '\0') {
        origin = variable;
        source = "PIBO_BACKEND";
    }
    if (!origin) {
        chosen.reset();
        return engine::Status::Ok();
    }
    engine::Result<Url> url = Url::Parse(*origin);
    if (!url) {
        return engine::Status::Fail(source + ": " + url.error());
    }
    if (engine::Status safe = url->CheckCarriesSecretsSafely(); !safe) {
        return engine::Status::Fail(source + ": " + safe.error());
    }
    if (url->pathAndQuery.find('?') != std::string::npos) {
        return engine::Status::Fail(source + ": a backend address takes no query");
    }
    // Stored only after all checks passed, so a refused address leaves the previous choice
    // standing.
    chosen = std::move(origin);
    engine::Log::Info("BackendManager: using the backend at {}", url->Origin());
    return engine::Status::Ok();
}

} // namespace Orvalis
