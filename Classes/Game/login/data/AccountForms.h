// What is checked of the account forms before anything is sent. Each check answers the first complaint.
#pragma once

#include <optional>
#include <string>

struct FormComplaint {
    std::string title;
    std::string text;
};

struct NewAccountForm {
    std::string account, password, confirmation;
};

struct PasswordChangeForm {
    std::string account, oldPassword, password, confirmation;
};

std::optional<FormComplaint> checkLogin(const std::string& account, const std::string& password);
std::optional<FormComplaint> checkRegistration(const NewAccountForm& form);
std::optional<FormComplaint> checkPasswordChange(const PasswordChangeForm& form);
/// Leaves an empty or oddly formed name to the server.
std::optional<FormComplaint> checkBinding(const NewAccountForm& form);
