#include "Game/login/data/AccountForms.h"

#include "Common/text/Zan_DirtyWordsCheck.h"
#include "Common/text/Zan_TextMgr.h"

namespace {

FormComplaint hint(std::string_view textId) {
    return {"", getText(textId)};
}

FormComplaint fault(std::string_view textId) {
    return {getText("10000019"), getText(textId)};
}

bool hasSpace(std::string_view text) {
    return text.find(' ') != text.npos;
}

bool hasForbiddenWord(std::string_view text) {
    return Zan_DirtyWordsCheck::getInstance()->checkDatabuf(text);
}

bool isLettersAndDigits(std::string_view text) {
    return std::ranges::all_of(text, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

std::optional<FormComplaint> checkNewPassword(const std::string& password, const std::string& confirmation) {
    if (!isLettersAndDigits(password)) return fault("10000022");
    if (confirmation.empty()) return hint("10000023");
    if (password != confirmation) return hint("10000024");
    return std::nullopt;
}

}  // namespace

std::optional<FormComplaint> checkLogin(const std::string& account, const std::string& password) {
    if (account.empty()) return hint("10000013");
    if (hasSpace(account)) return hint("10000015");
    if (password.empty()) return hint("10000016");
    return std::nullopt;
}

std::optional<FormComplaint> checkRegistration(const NewAccountForm& form) {
    if (form.account.empty()) return hint("10000013");
    if (hasSpace(form.account)) return hint("10000018");
    if (hasForbiddenWord(form.account)) return fault("10000020");
    if (form.password.empty()) return hint("10000016");
    if (hasSpace(form.password)) return hint("10000021");
    return checkNewPassword(form.password, form.confirmation);
}

std::optional<FormComplaint> checkPasswordChange(const PasswordChangeForm& form) {
    if (form.account.empty()) return hint("10000013");
    if (hasSpace(form.account)) return hint("10000018");
    if (form.oldPassword.empty()) return hint("10000032");
    if (hasSpace(form.oldPassword)) return hint("10000021");
    if (form.password.empty()) return hint("10000033");
    if (auto complaint = checkNewPassword(form.password, form.confirmation)) return complaint;
    if (form.password == form.oldPassword) return hint("10000031");
    return std::nullopt;
}

std::optional<FormComplaint> checkBinding(const NewAccountForm& form) {
    if (hasForbiddenWord(form.account)) return FormComplaint{"错误", "含有非法字符，请修改您的名字"};
    if (form.password.empty()) return FormComplaint{"", "密码不能为空."};
    if (!isLettersAndDigits(form.password)) return FormComplaint{"错误", "密码只能用数字和字母"};
    if (form.confirmation.empty()) return FormComplaint{"", "密码确认不能为空."};
    if (form.password != form.confirmation) return FormComplaint{"", "密码不匹配."};
    return std::nullopt;
}
