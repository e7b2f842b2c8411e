/*
 * Turns one element of a layout file into the copies it stands for, with final attribute values.
 * makeCopies first collects the repetitions of all attributes and checks that they agree in
 * number. It then builds each copy by putting in that copy's items, replacing the variables and at
 * last testing the conditions. This order lets items and conditions use the copy's own index
 * variable. Faulty input is reported at the place of its attribute.
 */
#include "engine/layout/Substitution.h"

#include <cctype>

#include "engine/layout/Values.h"

namespace engine::layout {
namespace {

// Checked for ranges: 1..1000 passes and 1..1001 fails.
constexpr int64_t mostCopies = 1000;
constexpr size_t longestValue = size_t{64} * 1024;
constexpr size_t none = std::string_view::npos;

/// A repetition, and where it stands in the value of one attribute.
struct Series {
    // Points into the source element and is compared by address in makeCopy, so the source's
    // attributes must stay where they are while a Series is in use.
    const Attribute* attribute;
    // Start and length count the braces in and refer to the value before any replacement.
    size_t start;
    size_t length;
    // One item for each copy; lists are kept as written, with their variables still in them.
    std::vector<std::string> items;
    bool isRange;
};

/// "name", "name+1" or "name-1".
std::string evaluate(std::string_view expression, const Variables& variables, const Place& place) {
    // The first sign ends the name and stays with the number, so a minus needs no case of its own.
    // With i = 3, "i+1" gives 4 and "i-1" gives 2. A value of "07" plus 1 gives "8", without its
    // zero.
    const size_t sign = expression.find_first_of("+-");
    const auto found = variables.find(expression.substr(0, sign));
    if (found == variables.end()) place.fail("unknown variable ${}", expression.substr(0, sign));
    if (sign == none) return found->second;

    const std::optional<int> value = toInteger(found->second);
    const std::optional<int> addend = toInteger(expression.substr(sign));
    if (!value || !addend) place.fail("${{{}}} is no sum of whole numbers", expression);
    // Added in 64 bits, since two ints can exceed the range of int.
    return std::to_string(int64_t{*value} + *addend);
}

// Knows "${...}", "$name" and "$$" for a dollar; any other dollar stays as it is. A bare name runs
// on through letters and digits, so "$i2" asks for i2 and "${i}2" is needed to put a 2 behind i.
// Text that was put in is not searched again.
std::string substitute(std::string_view text, const Variables& variables, const Place& place) {
    std::string result;
    for (size_t dollar = text.find('$'); dollar != none; dollar = text.find('$')) {
        result += text.substr(0, dollar);
        text.remove_prefix(dollar + 1);
        size_t used = 0;
        if (text.starts_with('{')) {
            if (text.find('}') == none) place.fail("${{ without its }}");
            used = text.find('}') + 1;
            result += evaluate(text.substr(1, used - 2), variables, place);
        } else if (!text.empty() && std::isalpha(static_cast<unsigned char>(text[0]))) {
            while (used < text.size() && std::isalnum(static_cast<unsigned char>(text[used]))) ++used;
            result += evaluate(text.substr(0, used), variables, place);
        } else {
            used = text.starts_with('$') ? 1 : 0;
            result += '$';
        }
        text.remove_prefix(used);
        if (result.size() > longestValue) place.fail("an attribute grows too long");
    }
    return result.append(text);
}

/// The numbers of "1..7", "7..1" or "01..12"; none if the text is no range.
std::vector<std::string> rangeItems(std::string_view text, const Place& place) {
    const size_t dots = text.find("..");
    if (dots == none) return {};
    const std::optional<int> first = toInteger(text.substr(0, dots));
    const std::optional<int> last = toInteger(text.substr(dots + 2));
    // Ends that are no whole numbers make the text no range instead of an error; the caller
    // decides whether that is a fault.
    if (!first || !last) return {};

    // Worked out in 64 bits, as the distance between two ints can overflow an int.
    const int64_t count = std::abs(int64_t{*last} - *first) + 1;
    if (count > mostCopies) place.fail("{} repeats more than {} times", text, mostCopies);
    // A leading zero sets the width of every item to that of the first number: "01..12" has its
    // dots at 2 and gives 01, 02 up to 12.
    const size_t digits = text.starts_with('0') ? dots : 1;
    std::vector<std::string> items;
    for (int step = 0; step < count; ++step) {
        items.push_back(fmt::format("{:0{}}", *first + (*first < *last ? step : -step), digits));
    }
    return items;
}

// Counts nested braces, so that in "{${i}|b}" the last brace closes the first one.
size_t closingBrace(std::string_view text, size_t open) {
    int depth = 0;
    for (size_t at = open; at < text.size(); ++at) {
        if (text[at] == '{') ++depth;
        if (text[at] == '}' && --depth == 0) return at;
    }
    return none;
}

void findSeries(const Attribute& attribute, const Variables& variables, std::vector<Series>& found) {
    const std::string_view text = attribute.value;
    for (size_t open = text.find('{'); open != none;) {
        const size_t close = closingBrace(text, open);
        if (close == none) return;
        const std::string_view inside = text.substr(open + 1, close - open - 1);
        // Without a bar it counts as a range for now. The braces of "${i}" also come by here; they
        // give no items and are left for substitute.
        Series series{&attribute, open, close - open + 1, {}, inside.find('|') == none};
        if (!series.isRange) {
            for (const std::string_view item : split(inside, '|')) series.items.emplace_back(item);
        } else if (inside.find("..") != none) {
            // The ends may be variables, as in "{1..$n}". They are resolved with the variables
            // from outside, because the number of copies must be known before any copy exists.
            series.items = rangeItems(substitute(inside, variables, attribute.place), attribute.place);
        }
        if (!series.items.empty()) found.push_back(std::move(series));
        // Goes on behind the closing brace, so braces nested in this series are not taken as
        // series of their own.
        open = text.find('{', close);
    }
}

/// All of an element's repetitions, that of `each` first.
std::vector<Series> findSeries(const Element& source, const Variables& variables) {
    std::vector<Series> found;
    if (const Attribute* each = source.find("each")) {
        auto items = rangeItems(substitute(each->value, variables, each->place), each->place);
        if (items.empty()) each->reject("a range such as 1..7");
        found.push_back({each, 0, each->value.size(), std::move(items), true});
    }
    for (const Attribute& attribute : source.attributes) findSeries(attribute, variables, found);
    // Repetitions run in step and are not multiplied, so "{1..3}" beside "{a|b}" is rejected.
    for (const Series& series : found) {
        if (series.items.size() == found.front().items.size()) continue;
        series.attribute->reject(fmt::format("{} values, like the first", found.front().items.size()));
    }
    return found;
}

Copy makeCopy(const Element& source, const Variables& variables, const std::vector<Series>& all, size_t n) {
    Copy copy{{source.kind, source.place}, variables};
    // The index variable is set before any attribute is substituted. It takes the item of the
    // first range, zeros included, or counts from 1 if there are only lists. An element that does
    // not repeat sets none and still sees the one from outside.
    if (!all.empty()) {
        const auto range = std::ranges::find(all, true, &Series::isRange);
        copy.variables[source.has("index") ? source["index"] : "i"] =
            range != all.end() ? range->items[n] : std::to_string(n + 1);
    }
    for (const Attribute& attribute : source.attributes) {
        if (attribute.name == "each" || attribute.name == "index") continue;
        std::string value = attribute.value;
        // From the last series to the first, because a replacement may change the length and would
        // shift the places of those behind it.
        for (auto series = all.rbegin(); series != all.rend(); ++series) {
            if (series->attribute == &attribute)
                value.replace(series->start, series->length, series->items[n]);
        }
        copy.element.attributes.push_back(
            {attribute.name, substitute(value, copy.variables, attribute.place), attribute.place});
    }
    return copy;
}

// Takes the attribute out, so a condition that was tested does not reach the finished element. An
// empty value and "false" count as no; all else counts as yes, even "0".
bool takeCondition(Element& element, std::string_view name, bool whenAbsent) {
    if (!element.has(Key(name))) return whenAbsent;
    const std::string value = element.take(name);
    return !value.empty() && value != "false";
}

}  // namespace

std::vector<Copy> makeCopies(const Element& source, const Variables& variables) {
    const std::vector<Series> all = findSeries(source, variables);
    // findSeries has made sure that all series are as long as the first.
    const size_t count = all.empty() ? 1 : all.front().items.size();
    std::vector<Copy> copies;
    for (size_t n = 0; n < count; ++n) {
        Copy copy = makeCopy(source, variables, all, n);
        if (takeCondition(copy.element, "if", true) && !takeCondition(copy.element, "unless", false)) {
            copies.push_back(std::move(copy));
        }
    }
    return copies;
}

}  // namespace engine::layout
