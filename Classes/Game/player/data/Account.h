// A player's account, the digests that stand for its password, and the file that remembers the last one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct Account {
    std::string name;
    /// The password's digest, or what the account server gave a guest. Never a typed password.
    std::string credential;
    bool isGuest = false;

    static Account withPassword(std::string name, std::string_view password);
    bool operator==(const Account&) const = default;
};

std::string passwordDigest(std::string_view password);
/// Proves the credential for one moment, given in decimal seconds, without showing it.
std::string loginKey(const Account& account, std::string_view time);

/// From "info.xml"; none without a file that names an account.
std::optional<Account> loadStoredAccount();
void storeAccount(const Account& account);
