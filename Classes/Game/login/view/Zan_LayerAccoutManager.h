// The account window over the login screen: log in, register, or change a password.
#pragma once

#include "Game/login/data/AccountService.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Zan_LayerFirstLogin;

class Zan_LayerAccoutManager : public Zan_LayerWindow {
public:
    enum class Mode { login, registration, changePassword };

    explicit Zan_LayerAccoutManager(Mode mode);

private:
    void bind(LayoutBinder& layout) override;
    void switchTo(Mode mode);
    void Reset();
    Zan_LayerFirstLogin* loginScreen() const;

    void onFilledAccountClick();
    void http_cs_account_verify();
    void onCommitClicked();
    void onChangeAffirmClicked();
    void onBackClicked();
    /// Stores an account whose password is new, and has the login screen log in with it.
    void logInAndClose(const Account& account);

    std::array<Member<Node>, 3> panels_;
    std::array<Member<MenuItem>, 3> tabs_;
    Member<EditBox> account_, password_;
    Member<EditBox> newAccount_, newPassword_, newConfirmation_, phone_;
    Member<EditBox> changeAccount_, oldPassword_, changedPassword_, changedConfirmation_;

    Mode mode_;
    /// What the login panel stands for until the player edits it.
    std::optional<Account> stored_;
};

/// Of a failed registration, here or in the window that only registers.
void showRegisterFailure(int result);
