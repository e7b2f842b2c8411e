// Helpers for putting rich text together. The markup itself is described in RbfParser.h.
#pragma once

#include <string>
#include <string_view>

/// Another player's text, fit to be put into markup: a rich box shows it exactly as it was typed, even
/// if the whole then has its braces turned, its parameters filled or is used as a format pattern. Only a
/// rich box can show the result.
std::string escapeMarkup(std::string_view text);

/// Undoes escapeMarkup.
std::string unescapeMarkup(std::string_view text);

/// Tables write tags with braces, since XML has its own use for angle brackets.
std::string bracesToAngles(std::string_view text);
