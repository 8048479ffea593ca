// SPDX-License-Identifier: MIT
#pragma once

namespace engine {

// The per-frame step of every default platform service that completes work asynchronously: the HTTP
// client, the asset catalogue, the string tables, the cloud services, the relay requests and the
// network session. The application loop calls Poll() once per frame on the main thread; every
// completion callback runs inside it.
class PlatformServices {
public:
    static void Poll();
};

} // namespace engine
