// What a reply's result codes say to the player, as a table beside the message:
//
//     inline constexpr ResultText gerAwakeFailures[] = {
//         {2, TextId{"60000068"}},
//         {3, "精灵需要转生"},
//         {4, ""},  // Says nothing.
//         {otherResult, "未知原因"},
//     };
#pragma once

#include <limits>
#include <span>
#include <string>
#include <string_view>

/// An id of the text table, as opposed to a literal text.
struct TextId {
    std::string_view id;
};

/// The row for every code that has none of its own.
inline constexpr int otherResult = std::numeric_limits<int>::min();

struct ResultText {
    constexpr ResultText(int code, std::string_view literal) : code(code), text(literal) {}
    constexpr ResultText(int code, TextId id) : code(code), text(id.id), isId(true) {}

    int code;
    std::string_view text;
    bool isId = false;
};

using ResultTexts = std::span<const ResultText>;

/// Empty when the table has nothing to say for the code.
std::string resultText(ResultTexts table, int code);
