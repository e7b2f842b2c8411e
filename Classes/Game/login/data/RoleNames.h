// What a trainer may be called, and names to suggest.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class NameFault { none, empty, tooLong, illegal };

/// A name is one to eight Chinese characters, Latin letters or digits, without a forbidden word.
NameFault faultOfRoleName(std::string_view name);

struct RoleNames {
    /// By the table's type: a male name is made of 0 and 2, a female one of 1 and 3.
    std::array<std::vector<std::string>, 4> parts;

    static RoleNames load();
    /// A part whose list is empty is left out.
    std::string randomName(uint8_t sex) const;
};
