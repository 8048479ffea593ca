// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Handle.h"
#include "framework/Menu/Menu.h"
#include "framework/Menu/User/UserForm.h"

#include <functional>
#include <string>

namespace Orvalis {

// Base of the account forms whose opener hears how they ended: callback(true) after a successful
// operation, callback(false) when the player closes the form, each after the closing fade. T is the
// form itself; it supplies Submit, and may fill the e-mail field or set up extra controls.
template <typename T> class UserFlagFormMenu : public Menu<T> {
public:
    // Clears the fields and fades the form in; replaces the callback of the opening before.
    void Open(std::function<void(bool)> callback = {})
    {
        answer = std::move(callback);
        const engine::Handle<T> self(static_cast<T*>(this));
        Prepare();
        fields.Open(
            *this, OpeningEmail(),
            [self] {
                if (T* menu = self.get()) {
                    static_cast<UserFlagFormMenu*>(menu)->Submit();
                }
            },
            [self] {
                if (T* menu = self.get()) {
                    menu->Close([self] {
                        if (T* closed = self.get()) {
                            static_cast<UserFlagFormMenu*>(closed)->Answer(false);
                        }
                    });
                }
            });
    }

    void parts(const UserForm::Parts& value) { fields.parts(value); }
    const UserForm& form() const { return fields; }

protected:
    virtual std::string OpeningEmail() const { return {}; }
    // Sets up the form's own controls at each opening.
    virtual void Prepare() {}
    virtual void Submit() = 0;

    // What a successful submit runs once the form has closed.
    std::function<void()> Succeeded()
    {
        const engine::Handle<T> self(static_cast<T*>(this));
        return [self] {
            if (T* menu = self.get()) {
                static_cast<UserFlagFormMenu*>(menu)->Answer(true);
            }
        };
    }

    void Answer(bool succeeded)
    {
        // A copy, since the callback may open this form again and replace it.
        if (std::function<void(bool)> callback = answer) {
            callback(succeeded);
        }
    }

    UserForm fields;

private:
    std::function<void(bool)> answer;
};

} // namespace Orvalis
