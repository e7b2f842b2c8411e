// The integer expressions of generated table rows.
#pragma once

#include <map>

#include "tools/packager/Source.h"

namespace packager {

using Variables = std::map<std::string, std::string, std::less<>>;

// C's operators + - * / % < <= > >= == != && || ! ?: on 64-bit integers, and min, max and pow.
int64_t evaluate(std::string_view expression, const Variables& variables, const Place& place);

// Replaces each "{expression}". A lone variable may hold any text; "{{" is a literal brace.
std::string interpolate(std::string_view text, const Variables& variables, const Place& place);

}  // namespace packager
