// What the role's record tells the cards above it as it changes. growth/data/RoleNews.cpp answers it.
#pragma once

#include <cstdint>

/// A login's role info was read: the book counts its books as newly open from this level on.
void roleInfoRead(int32_t level);
