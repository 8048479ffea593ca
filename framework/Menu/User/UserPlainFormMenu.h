// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Handle.h"
#include "framework/Menu/Menu.h"
#include "framework/Menu/User/UserForm.h"

#include <functional>

namespace Orvalis {

// Base of the account forms whose callback runs only after a successful operation, once the form has
// closed; closing the form calls nothing. T is the form itself; it supplies Submit, and may set up
// extra controls.
template <typename T> class UserPlainFormMenu : public Menu<T> {
public:
    using Callback = MenuBase::Callback;

    // Clears the fields and fades the form in; replaces the callback of the opening before.
    void Open(Callback callback = {}) override
    {
        done = std::move(callback);
        const engine::Handle<T> self(static_cast<T*>(this));
        Prepare();
        fields.Open(
            *this, "",
            [self] {
                if (T* menu = self.get()) {
                    static_cast<UserPlainFormMenu*>(menu)->Submit();
                }
            },
            [self] {
                if (T* menu = self.get()) {
                    menu->Close();
                }
            });
    }

    void parts(const UserForm::Parts& value) { fields.parts(value); }
    const UserForm& form() const { return fields; }

protected:
    // Sets up the form's own controls at each opening.
    virtual void Prepare() {}
    virtual void Submit() = 0;

    // What a successful submit runs once the form has closed.
    std::function<void()> Succeeded()
    {
        const engine::Handle<T> self(static_cast<T*>(this));
        return [self] {
            if (T* menu = self.get()) {
                // A copy, since the callback may open this form again and replace it.
                if (Callback callback = static_cast<UserPlainFormMenu*>(menu)->done) {
                    callback();
                }
            }
        };
    }

    UserForm fields;

private:
    Callback done;
};

} // namespace Orvalis
