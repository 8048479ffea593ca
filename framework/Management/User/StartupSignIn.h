// SPDX-License-Identifier: MIT
#pragma once

#include "framework/Base/IInitializable.h"

#include <functional>

namespace Orvalis {

// The account service's step of the start-up: signs the player in by itself when the device remembers
// a sign-in, else through the play menu, then checks the account's status, asking for activation by
// mailed code where it can. Holds no state: each step is a callback of the one before.
class StartupSignIn {
public:
    // Answers exactly once, success only for an active account, with the error key "error". Never
    // answers before someone is signed in; waits as long as the player leaves a menu open.
    static void Run(IInitializable::Callback callback);

private:
    // The remembered e-mail and password, else the remembered guest; done(false) when neither is.
    static void SignInByItself(std::function<void(bool)> done);
    static void CheckStatus(std::function<void(bool)> done);
    // The send-code form, then the activation form; done with the activation's result.
    static void Activate(std::function<void(bool)> done);
    static void Ask(const char* message, std::function<void(bool)> answered);
};

} // namespace Orvalis
