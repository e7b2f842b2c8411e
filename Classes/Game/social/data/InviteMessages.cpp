/*
 * Writes a role id in base 36 with the lowest digit first: 38 gives "21zzzz", and 0 still gets its
 * one digit, "0zzzzz".
 */
#include "Game/social/data/InviteMessages.h"

std::string inviteCodeOf(uint32_t roleID) {
    constexpr size_t length = 6;
    constexpr std::string_view digits = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string code;
    uint32_t rest = roleID;
    do {
        code += digits[rest % digits.size()];
        rest /= static_cast<uint32_t>(digits.size());
    } while (rest != 0 && code.size() < length);
    code.resize(length, 'z');
    return code;
}
