/*
 * Fills a printf-style pattern from typed arguments, used up from left to right. formatList copies
 * the text before a percent sign, takeConversion reads what follows it, and std::visit picks the
 * print overload by the argument's own type, so a wrong letter cannot misread the value. Numbers
 * go to snprintf with a pattern rebuilt here; texts are cut and padded by hand.
 */
#include "Common/text/Format.h"

#include <cstdio>

#include "Common/text/Strings.h"

namespace {

/// Keeps a hostile pattern from asking for gigabytes of padding.
constexpr int widestField = 200;
// C treats a negative precision passed through "*" as left out, so printNumber hands this on as it
// is.
constexpr int noPrecision = -1;

/// What follows a "%".
struct Conversion {
    std::string flags;
    int width = 0;
    int precision = noPrecision;
    char letter = 0;

    bool isOneOf(std::string_view letters) const { return letters.find(letter) != letters.npos; }
    bool isReal() const { return isOneOf("fFeEgG"); }
};

std::string_view takeAll(std::string_view& text, std::string_view characters) {
    const std::string_view taken = text.substr(0, text.find_first_not_of(characters));
    text.remove_prefix(taken.size());
    return taken;
}

// The cap applies at each digit, so a long run cannot overflow: "9999" goes 9, 99, 200, 200. No
// digits give 0, so "%.f" has precision 0.
int takeNumber(std::string_view& text) {
    int number = 0;
    for (const char digit : takeAll(text, "0123456789"))
        number = std::min(number * 10 + digit - '0', widestField);
    return number;
}

/// Consumes the text only if it starts with a conversion. A blank is no flag, so "50% off" stays a text.
std::optional<Conversion> takeConversion(std::string_view& text) {
    // Works on a copy: after a failed attempt the caller still has the flags and digits to print
    // as text.
    std::string_view rest = text;
    Conversion conversion;
    conversion.flags = takeAll(rest, "-+0#");
    conversion.width = takeNumber(rest);
    if (rest.starts_with('.')) {
        rest.remove_prefix(1);
        conversion.precision = takeNumber(rest);
    }
    takeAll(rest, "hlLqjzt");
    if (rest.empty()) return std::nullopt;
    conversion.letter = rest.front();
    if (!conversion.isOneOf("diuxXocs") && !conversion.isReal()) return std::nullopt;
    text = rest.substr(1);
    return conversion;
}

/// `type` is the C library's name for the number's real type.
std::string printNumber(const Conversion& conversion, const std::string& type, auto number) {
    // The largest double has 309 digits before the point.
    char text[320 + widestField];
    const std::string pattern = "%" + conversion.flags + "*.*" + type;
    std::snprintf(text, sizeof text, pattern.c_str(), conversion.width, conversion.precision, number);
    return text;
}

std::string print(const Conversion& conversion, std::string_view text) {
    if (conversion.letter == 's' && conversion.precision != noPrecision) {
        text = cutToBytes(text, conversion.precision);
    }
    // Signed, so that a text wider than its field gives 0 and not a huge count. Width counts
    // bytes, not characters.
    const std::string padding(std::max<ptrdiff_t>(conversion.width - std::ssize(text), 0), ' ');
    const bool leftAligned = conversion.flags.find('-') != std::string::npos;
    return leftAligned ? std::string(text) + padding : padding + std::string(text);
}

std::string print(const Conversion& conversion, double number) {
    if (conversion.isReal()) return printNumber(conversion, {conversion.letter}, number);
    // For letters such as "d" or "s": 2.0 prints as "2" and 0.1 as "0.1", because 15 digits hide
    // the binary rounding.
    constexpr int allDigits = 15;
    return printNumber({conversion.flags, conversion.width, allDigits}, "g", number);
}

template <std::integral Whole>
std::string print(const Conversion& conversion, Whole number) {
    if (conversion.isReal()) return print(conversion, static_cast<double>(number));
    // Outside printable ASCII the number itself is printed: 65 gives "A", 10 gives "10".
    if (conversion.letter == 'c' && number >= ' ' && number <= '~') {
        return print(conversion, std::string(1, static_cast<char>(number)));
    }
    // The sign comes from the argument: "%d" with an unsigned value becomes "u", so a large one
    // does not turn negative.
    const char letter = conversion.isOneOf("xXo") ? conversion.letter : std::is_signed_v<Whole> ? 'd' : 'u';
    return printNumber(conversion, {'j', letter}, number);
}

}  // namespace

std::string formatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string text;
    for (size_t percent; (percent = pattern.find('%')) != pattern.npos;) {
        text += pattern.substr(0, percent);
        pattern.remove_prefix(percent + 1);
        const auto conversion = takeConversion(pattern);
        if (!conversion) {
            text += '%';
            // The second sign of "%%" goes with the first, so the pair prints one.
            if (pattern.starts_with('%')) pattern.remove_prefix(1);
        } else if (!arguments.empty()) {
            text +=
                std::visit([&](auto value) { return print(*conversion, value); }, arguments.front().value);
            arguments = arguments.subspan(1);
        }
    }
    return text += pattern;
}
