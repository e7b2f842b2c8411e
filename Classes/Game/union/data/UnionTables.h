// The union's levels, and the templates of its log and its war report.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class UnionLevelTable {
public:
    struct Progress {
        int64_t gained = 0;
        int64_t needed = 0;
    };

    static UnionLevelTable load();

    /// All the experience that it takes to reach the level. Beyond the table, that of its last level.
    int64_t getExpByLevel(int level) const;
    /// How far the experience has come within the level.
    Progress progress(int16_t level, int32_t exp) const;

private:
    std::vector<int64_t> exp_;
};

/// Rich-text patterns by their id, with braces in place of angle brackets.
using UnionLineFormats = std::map<uint16_t, std::string>;

UnionLineFormats readUnionLineFormats(std::string_view file);
