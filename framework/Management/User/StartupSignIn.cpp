// SPDX-License-Identifier: MIT
#include "framework/Management/User/StartupSignIn.h"

#include "base/Log.h"
#include "engine/Platform/Platform.h"
#include "engine/Storage/CredentialStore.h"
#include "engine/Storage/KeyValueStore.h"
#include "framework/Management/Application/ApplicationManager.h"
#include "framework/Management/User/UserManager.h"
#include "framework/Menu/MessageMenu.h"
#include "framework/Menu/User/UserActivateMenu.h"
#include "framework/Menu/User/UserPlayMenu.h"
#include "framework/Menu/User/UserSendCodeMenu.h"

#include <memory>
#include <optional>
#include <utility>

namespace Orvalis {

// Takes the player from nobody signed in to one yes or no on whether the account is active. The
// remembered sign-in is tried first and the play menu opens if it fails; both routes meet in
// CheckStatus. That reads the user held by UserManager, so it must run after a sign-in has
// succeeded. State travels only in the done callbacks handed from step to step, and finish, at the
// end of the chain, gives the answer.
void StartupSignIn::Run(IInitializable::Callback callback)
{
    // Shared so that whichever path ends the sign-in answers, and only the first answer counts.
    auto answer = std::make_shared<IInitializable::Callback>(std::move(callback));
    const auto finish = [answer](bool active) {
        // The shared callback is emptied before it is called, so a second finish, even one made
        // from inside the call, finds nothing to run.
        if (IInitializable::Callback once = std::exchange(*answer, {})) {
            once(InitializationResponse(active, "error"));
        }
    };
    SignInByItself([finish](bool signedIn) {
        if (signedIn) {
            CheckStatus(finish);
            return;
        }
        UserPlayMenu* play = UserPlayMenu::instance();
        if (play == nullptr) {
            engine::Log::Error("StartupSignIn: no play menu in the scene, so nobody can sign in");
            finish(false);
            return;
        }
        play->Open([finish] { CheckStatus(finish); });
    });
}

void StartupSignIn::SignInByItself(std::function<void(bool)> done)
{
    UserManager* users = UserManager::instance();
    const auto succeeded = [done](Request::Response response) { done(response.success); };
    // The keyring may take a while (an unlock prompt); the frame goes on meanwhile.
    users->credentials().Get(UserManager::passwordKey,
                             [done, succeeded](std::optional<std::string> password) {
                                 // Fetched again because this runs when the keyring answers, which
                                 // may be well after the call.
                                 UserManager* signingIn = UserManager::instance();
                                 engine::KeyValueStore& keyValues = signingIn->keyValues();
                                 // Both halves are needed: an address whose password is missing
                                 // from the keyring falls through to the guest check. A refused
                                 // login does not; it reports false, and the play menu opens.
                                 if (keyValues.HasKey(UserManager::emailKey) && password) {
                                     signingIn->Login(keyValues.GetString(UserManager::emailKey, ""),
                                                      std::move(*password), false, succeeded);
                                 } else if (keyValues.HasKey(UserManager::identifierKey)) {
                                     signingIn->LoginGuest(succeeded);
                                 } else {
                                     done(false);
                                 }
                             });
}

void StartupSignIn::CheckStatus(std::function<void(bool)> done)
{
    // No user means there is no status to judge, so it counts as not active.
    const UserData* user = UserManager::instance()->data();
    if (user == nullptr) {
        done(false);
        return;
    }
    switch (user->status) {
    case UserStatus::Active:
        done(true);
        return;
    case UserStatus::Unvalidated:
        // Yes leads into activation, whose result is final: the status is not checked again
        // afterwards. No ends the sign-in as not active.
        Ask("dialogue_user_unvalidated", [done](bool yes) { yes ? Activate(done) : done(false); });
        return;
    case UserStatus::Deleted:
        Ask("dialogue_user_deleted", [done](bool yes) { yes ? Activate(done) : done(false); });
        return;
    case UserStatus::Banned:
        Ask("dialogue_user_banned", [done](bool yes) {
            if (yes) {
                // The platform logs a page that does not open.
                (void)engine::Platform::OpenUrl(ApplicationManager::instance()->data().supportUrl);
            }
            // A banned account fails whatever the answer; yes only opens the support page first.
            done(false);
        });
        return;
    }
    // Reached only by a value outside the four cases, which is treated as not active.
    done(false);
}

void StartupSignIn::Activate(std::function<void(bool)> done)
{
    UserSendCodeMenu* sendCode = UserSendCodeMenu::instance();
    if (sendCode == nullptr) {
        engine::Log::Error("StartupSignIn: no send-code form in the scene");
        done(false);
        return;
    }
    sendCode->Open([done](bool sent) {
        UserActivateMenu* activate = UserActivateMenu::instance();
        // The activation form is looked up only once the code form has closed. A code that was not
        // sent and a missing form both end as a failure.
        if (!sent || activate == nullptr) {
            done(false);
            return;
        }
        activate->Open(done);
    });
}

void StartupSignIn::Ask(const char* message, std::function<void(bool)> answered)
{
    MessageMenu* dialog = MessageMenu::instance();
    // A missing dialog counts as the answer no, so the chain still ends and start-up does not
    // hang.
    if (dialog == nullptr) {
        engine::Log::Error("StartupSignIn: no message dialog in the scene");
        answered(false);
        return;
    }
    dialog->Open(message, std::move(answered));
}

} // namespace Orvalis
