/*
 * Splits a line into words when it is built, then hands them out from the front as the types a
 * step asks for. Quotes and ordinals are settled while splitting; numbers, points and targets are
 * parsed only when taken. accept leaves the words untouched when its keywords do not match.
 */
#include "desktop/journey/Line.h"

#include <fmt/core.h>

#include <charconv>

namespace desktop {
namespace {

constexpr std::string_view spaces = " \t\r";

template <class Number>
Number parse(std::string_view text, std::string_view what) {
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text must be used up, so `12x` and an empty text fail rather than give 12 or 0.
    if (error != std::errc{} || end != text.end()) throw Failure(fmt::format("\"{}\" is not {}", text, what));
    return number;
}

engine::Point parsePoint(std::string_view text) {
    const size_t comma = text.find(',');
    if (comma == text.npos) throw Failure(fmt::format("\"{}\" is not x,y", text));
    return {parse<float>(text.substr(0, comma), "a number"),
            parse<float>(text.substr(comma + 1), "a number")};
}

std::string_view takeUntil(std::string_view& text, std::string_view stops) {
    const std::string_view taken = text.substr(0, text.find_first_of(stops));
    text.remove_prefix(taken.size());
    return taken;
}

std::string takeQuoted(std::string_view& text) {
    std::string content;
    // Starts behind the opening quote; the text is cut only once the closing one is found.
    for (size_t i = 1; i < text.size(); ++i) {
        if (text[i] == '"') {
            text.remove_prefix(i + 1);
            return content;
        }
        const bool escaped = text[i] == '\\' && i + 1 < text.size();
        if (escaped) ++i;
        // After a backslash only `n` changes its meaning. Other characters stand for themselves,
        // so an escaped quote does not end the text.
        content += escaped && text[i] == 'n' ? '\n' : text[i];
    }
    throw Failure("a closing quote is missing");
}

}  // namespace

Line::Line(std::string_view text) {
    while (true) {
        // With only spaces left the search gives npos, which min cuts to the length, so the text
        // becomes empty.
        text.remove_prefix(std::min(text.size(), text.find_first_not_of(spaces)));
        if (text.empty() || text.starts_with('#')) return;
        Word& word = words_.emplace_back(Word{});
        word.quoted = text.starts_with('"');
        word.text = word.quoted ? takeQuoted(text) : std::string(takeUntil(text, " \t\r#"));
        // A `#` right behind a word starts its ordinal, while one behind a space opens a comment:
        // `Buy#2 # note` is the single word Buy with ordinal 2.
        if (text.starts_with('#')) word.ordinal = parse<int>(takeUntil(text, spaces).substr(1), "an ordinal");
        if (word.ordinal < 1) throw Failure("ordinals count from 1");
    }
}

bool Line::accept(std::string_view keywords) {
    const Line wanted(keywords);
    // Quotes count, so the keyword `in` does not match a caption "in". Ordinals are not compared.
    const auto same = [](const Word& a, const Word& b) { return a.text == b.text && a.quoted == b.quoted; };
    const auto [inWanted, inLine] = std::ranges::mismatch(wanted.words_, words_, same);
    // Also the way out when the line has fewer words than the keywords.
    if (inWanted != wanted.words_.end()) return false;
    words_.erase(words_.begin(), inLine);
    return true;
}

void Line::require(std::string_view keywords) {
    if (!accept(keywords)) throw Failure(fmt::format("\"{}\" is missing", keywords));
}

Line::Word Line::take(std::string_view what) {
    if (atEnd()) throw Failure(fmt::format("{} is missing", what));
    Word word = std::move(words_.front());
    words_.pop_front();
    return word;
}

std::string Line::word() {
    return take("a word").text;
}

std::string Line::text() {
    Word word = take("a text");
    if (!word.quoted) throw Failure(fmt::format("{} needs double quotes", word.text));
    return std::move(word.text);
}

int Line::integer() {
    return parse<int>(take("a number").text, "a whole number");
}

float Line::seconds() {
    constexpr float week = 7 * 24 * 3600;
    const float seconds = parse<float>(take("a time").text, "a number of seconds");
    // The negated form turns away NaN too, which from_chars can read and which fails both
    // comparisons. A week is 36,288,000 frames at 60 a second, which fits an int.
    if (!(seconds >= 0 && seconds <= week)) throw Failure("a time lies between 0 seconds and a week");
    return seconds;
}

engine::Point Line::point() {
    return parsePoint(take("x,y").text);
}

Target Line::target() {
    const Word word = take("a caption, name or point");
    Target target{word.text, word.quoted, word.ordinal};
    // A comma makes a point only without quotes: `10,20` is a point, "10,20" a caption. After a
    // point, `in` is left on the line.
    if (!word.quoted && word.text.find(',') != word.text.npos) target.point = parsePoint(word.text);
    if (!target.point && accept("in")) {
        const Word row = take("a caption");
        if (!row.quoted) throw Failure(fmt::format("{} needs double quotes", row.text));
        target.row = row.text;
        target.rowOrdinal = row.ordinal;
    }
    return target;
}

std::string Line::rest() {
    std::string joined;
    while (!atEnd()) joined += word();
    // Spaces, quotes and ordinals are lost: `01 02` gives 0102.
    return joined;
}

}  // namespace desktop
