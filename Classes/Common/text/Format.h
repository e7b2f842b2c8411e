// The one printf-style formatter. Patterns come from tables and from the server, so the arguments'
// types decide how they are printed, never the pattern.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

/// One argument: a whole number, an enumeration, a real number or a text.
struct FormatArgument {
    FormatArgument(std::signed_integral auto number) : value(static_cast<int64_t>(number)) {}
    FormatArgument(std::unsigned_integral auto number) : value(static_cast<uint64_t>(number)) {}
    FormatArgument(std::floating_point auto number) : value(static_cast<double>(number)) {}
    template <class Enum>
        requires std::is_enum_v<Enum>
    FormatArgument(Enum code) : value(static_cast<int64_t>(code)) {}
    FormatArgument(const std::convertible_to<std::string_view> auto& text) : value(std::string_view(text)) {}

    std::variant<int64_t, uint64_t, double, std::string_view> value;
};

/// Flags, width and precision apply where they suit the argument; length letters ("%lld") are ignored.
/// A conversion without an argument prints nothing, a surplus argument is dropped, and what is not a
/// conversion stays as it is.
std::string formatList(std::string_view pattern, std::span<const FormatArgument> arguments);

/// `format("等级:%d", level)`. An object, so that a std::string argument never drags in std::format.
inline constexpr auto format = [](std::string_view pattern, const auto&... arguments) {
    const std::initializer_list<FormatArgument> list{FormatArgument(arguments)...};
    return formatList(pattern, list);
};
