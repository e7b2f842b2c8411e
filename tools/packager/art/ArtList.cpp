/*
 * Turns the statements of the art lists into pictures made of nested layers. Reader goes over the
 * lists twice: it first collects the colours, recipes and series of all files, then runs the
 * remaining statements, so a definition may stand after its use or in another list. Running a
 * statement expands its repetitions and then selects a sheet, adds a picture or runs a series,
 * whose lines go through the same steps again. Definitions are stored as raw text and resolved at
 * each use, with a depth limit to stop those that refer to themselves.
 */
#include "tools/packager/art/ArtList.h"

#include <algorithm>
#include <cstdio>
#include <set>

namespace packager {
namespace {

// Shared by series, recipes and colours, each counting from 0, so depth 16 still works and 17 is
// an error.
constexpr int deepestNesting = 16;
constexpr int longestSide = 2048;

// Options whose values go through resolveColours; parseLayers keeps the others as written.
const std::set<std::string_view> colourOptions = {"fill", "stroke", "outline", "shadow",
                                                  "glow", "inner",  "tint"};

// "name" or "name(a, b)".
struct Call {
    explicit Call(const std::string& text) : name(text.substr(0, text.find('('))) {
        hasArguments = name.size() < text.size() && text.ends_with(')');
        // For `box(a, b)` the name has 3 of 9 characters, so this takes 4 from position 4, `a, b`.
        // As split drops empty pieces, an argument cannot be skipped by leaving it blank.
        if (hasArguments) arguments = split(text.substr(name.size() + 1, text.size() - name.size() - 2), ',');
    }

    std::string name;
    std::vector<std::string> arguments;
    bool hasArguments;
};

// A colour, a recipe or a series.
struct Definition {
    Place place;
    std::vector<std::string> parameters;  // "name" or "name=default"
    std::vector<std::string> settings;    // a recipe's size and insets
    // One entry for a colour or recipe, one per statement for a series.
    std::vector<std::string> body;
};
using Definitions = std::map<std::string, Definition, std::less<>>;

std::string unquote(const std::string& text) {
    // Only the opening quote is tested; the last character is taken to be its partner.
    return text.size() >= 2 && text.starts_with('"') ? text.substr(1, text.size() - 2) : text;
}

// Replaces each word that follows one of the introducers; a "$" goes with its word.
template <class Replacement>
std::string replaceWords(const std::string& text, std::string_view introducers, Replacement replacement) {
    std::string result;
    for (size_t i = 0; i < text.size();) {
        result += text[i];
        // At the end of the text, text[i] is the string's terminating null, which is no letter, so
        // this test and the loop below need no length check. An introducer without a letter after
        // it, as in `$5`, stays as it is.
        if (introducers.find(text[i++]) == std::string_view::npos || !std::isalpha(uint8_t(text[i])))
            continue;
        const size_t start = i;
        while (std::isalnum(uint8_t(text[i]))) ++i;
        // The introducer was already copied to the result: a `$` is taken back, while a `>` stays
        // in front of the replacement. Replacements are not scanned again.
        if (result.back() == '$') result.pop_back();
        result += replacement(text.substr(start, i - start));
    }
    return result;
}

std::string substitute(const std::string& text, const Definition& definition, const Call& call,
                       const Place& place) {
    if (call.arguments.size() > definition.parameters.size()) {
        throw SourceError(place, "too many arguments for " + call.name);
    }
    // With parameters `w, r=4` and the call `box(10)`, `$w` becomes 10 and `$r` falls back to 4. A
    // missing argument is noticed only when the text uses its parameter.
    return replaceWords(text, "$", [&](const std::string& name) {
        for (size_t i = 0; i < definition.parameters.size(); ++i) {
            const std::string& parameter = definition.parameters[i];
            // The "=" in the comparison keeps `r` from matching `radius=3`.
            if (parameter != name && !parameter.starts_with(name + "=")) continue;
            if (i < call.arguments.size()) return call.arguments[i];
            if (parameter == name) throw SourceError(place, call.name + " needs its \"" + name + "\"");
            return parameter.substr(name.size() + 1);
        }
        // The definition's own text is at fault here, so the error names its place and not the
        // caller's.
        throw SourceError(definition.place, call.name + " has no parameter \"" + name + "\"");
    });
}

class Reader {
public:
    std::vector<Picture> read(const std::vector<fs::path>& files) {
        std::vector<std::vector<Line>> lists;
        // All files must pass through here before the first statement runs, or a statement could
        // miss definitions from later lists.
        for (const fs::path& file : files) lists.push_back(takeDefinitions(readStatements(file)));
        for (const std::vector<Line>& list : lists) {
            // Each list starts without a sheet, whatever the one before it selected.
            std::string sheet;
            for (const Line& line : list) run(line, sheet, 0);
        }
        // Gives the pictures away, so a Reader serves for one read.
        return std::move(pictures_);
    }

private:
    // Returns the other statements.
    std::vector<Line> takeDefinitions(const std::vector<Line>& statements) {
        std::vector<Line> others;
        Definition* series = nullptr;
        for (const Line& line : statements) {
            if (series && line.text == "end") {
                series = nullptr;
            } else if (series) {
                // Lines up to "end" are stored untouched; their parameters and repetitions are
                // handled when the series runs.
                series->body.push_back(line.text);
            } else if (line.text.starts_with("series ")) {
                // The pointer stays good because a std::map does not move its entries.
                series = &define(series_, line);
            } else if (line.text.starts_with("recipe ") || line.text.starts_with("colour ")) {
                // Repetition works on definitions too: `colour grey{1..3} = ...` defines grey1,
                // grey2 and grey3.
                for (const std::string& text : expandRepetition(line)) {
                    const Definition& added =
                        define(text.starts_with("recipe") ? recipes_ : colours_, {text, line.place});
                    // Guarantees a body entry, on which resolveColours and parseCall rely when
                    // they take body.front().
                    if (added.body.empty()) throw SourceError(line.place, "expected \" = \"");
                }
            } else {
                others.push_back(line);
            }
        }
        if (series) throw SourceError(series->place, "the series has no \"end\"");
        return others;
    }

    static Definition& define(Definitions& definitions, const Line& line) {
        const size_t equals = line.text.find(definedAs);
        // For `recipe box(w, r=4) 64x64 = ...` the head is the keyword, the call and the settings.
        // Split ignores blanks inside parentheses, so the parameters stay together.
        const std::vector<std::string> head = split(line.text.substr(0, equals), ' ');
        if (head.size() < 2) throw SourceError(line.place, "expected a name");
        const Call call(head[1]);
        const auto [entry, added] = definitions.try_emplace(call.name);
        Definition& definition = entry->second;
        // Each kind has its own map, so a colour and a recipe may share a name, but two recipes
        // may not, even in different lists.
        if (!added)
            throw SourceError(line.place,
                              call.name + " is already defined at " + definition.place.describe());
        definition = {line.place, call.arguments, {head.begin() + 2, head.end()}};
        if (equals != std::string::npos)
            definition.body = {trim(line.text.substr(equals + definedAs.size()))};
        return definition;
    }

    void run(const Line& line, std::string& sheet, int depth) {
        if (depth > deepestNesting) throw SourceError(line.place, "a series uses itself");
        // Parameters were substituted before this, so a series line with `{1..$n}` and n = 3 is
        // expanded as `{1..3}`.
        for (const std::string& text : expandRepetition(line)) {
            if (text == "files") {
                sheet.clear();
            } else if (text.starts_with("sheet ")) {
                // The sheet is a reference to the caller's, so the choice holds for the statements
                // that follow.
                sheet = trim(text.substr(text.find(' ')));
            } else if (text.find(definedAs) != std::string::npos) {
                addPicture(text, sheet, line.place);
            } else {
                runSeries(Call(text), sheet, line.place, depth);
            }
        }
    }

    // Takes the sheet by value: a series starts with the caller's sheet and may switch for its own
    // lines, but the caller's choice is unchanged afterwards.
    void runSeries(const Call& call, std::string sheet, const Place& place, int depth) {
        const auto series = series_.find(call.name);
        if (series == series_.end()) throw SourceError(place, "expected \"name = layers\" or a known series");
        for (const std::string& text : series->second.body) {
            // The lines carry the place of the call, so errors in them point to where the series
            // was used.
            run({substitute(text, series->second, call, place), place}, sheet, depth + 1);
        }
    }

    void addPicture(const std::string& text, const std::string& sheet, const Place& place) {
        const size_t equals = text.find(definedAs);
        const std::vector<std::string> head = split(text.substr(0, equals), ' ');
        const std::string body = text.substr(equals + definedAs.size());
        Picture picture{.name = head.front(), .sheet = sheet, .place = place};
        picture.content.children = parseLayers(body, place, 0);

        // A picture that begins with a recipe takes that recipe's size and insets unless it has its own.
        const auto recipe = recipes_.find(Call(split(body, ' ').front()).name);
        if (recipe != recipes_.end())
            applySettings(recipe->second.settings, picture.content, picture.insets, place);
        // Applied second so that the picture's own settings win: with a 64x64 recipe, `a 128x128 =
        // card` becomes 128 wide, while the recipe's layer keeps 64 as its reference size.
        applySettings({head.begin() + 1, head.end()}, picture.content, picture.insets, place);
        if (picture.content.width == 0)
            throw SourceError(place, picture.name + " needs a size such as 64x64");

        // Names are unique across all lists and sheets, including those produced by series.
        const auto [first, added] = names_.try_emplace(picture.name, place);
        if (!added)
            throw SourceError(place, picture.name + " is already defined at " + first->second.describe());
        pictures_.push_back(std::move(picture));
    }

    static void applySettings(const std::vector<std::string>& settings, Layer& layer, std::string& insets,
                              const Place& place) {
        for (const std::string& setting : settings) {
            char extra = 0;
            if (setting.starts_with("insets=")) {
                // Sizes must match completely: the final %c catches trailing characters, so
                // `64x64px` yields 3 matches instead of 2. Five digits a side at most keep the
                // numbers within an int.
                insets = fourSides(setting.substr(setting.find('=') + 1), place);
            } else if (std::sscanf(setting.c_str(), "%5dx%5d%c", &layer.width, &layer.height, &extra) != 2 ||
                       std::min(layer.width, layer.height) < 1 ||
                       std::max(layer.width, layer.height) > longestSide) {
                throw SourceError(place,
                                  "\"" + setting + "\" is neither a size (up to 2048x2048) nor insets");
            }
        }
    }

    static std::string fourSides(const std::string& text, const Place& place) {
        const std::vector<std::string> sides = split(text, ',');
        for (const std::string& side : sides) parseNumber(side, place);
        // Testing for empty first avoids a remainder by zero. Three sides leave 1 and five leave
        // 4, so both are refused.
        if (sides.empty() || 4 % sides.size() != 0) throw SourceError(place, "insets are 1, 2 or 4 numbers");
        std::string all = sides[0];
        // Repeats the given sides in turn: `4,8` becomes `4,8,4,8` and `3` becomes `3,3,3,3`.
        for (size_t i = 1; i < 4; ++i) all += "," + sides[i % sides.size()];
        return all;
    }

    std::vector<Layer> parseLayers(const std::string& text, const Place& place, int depth) const {
        if (depth > deepestNesting) throw SourceError(place, "a recipe uses itself");
        std::vector<Layer> layers;
        for (const std::string& piece : split(text, '|')) {
            const std::vector<std::string> words = split(piece, ' ');
            Layer& layer = layers.emplace_back(parseCall(Call(words.front()), place, depth));
            for (auto word = words.begin() + 1; word != words.end(); ++word) {
                const size_t equals = word->find('=');
                const std::string name = word->substr(0, equals);
                const std::string value = equals == std::string::npos ? "" : word->substr(equals + 1);
                // A word without "=" is stored with an empty value, and a repeated option keeps
                // its last value.
                layer.options[name] = colourOptions.contains(name) ? resolveColours(value, place, 0) : value;
            }
        }
        return layers;
    }

    // A name that is no recipe is taken as a shape without further checks here, and only its first
    // argument is kept, as text.
    Layer parseCall(const Call& call, const Place& place, int depth) const {
        const auto recipe = recipes_.find(call.name);
        if (recipe == recipes_.end()) {
            return {.shape = call.name,
                    .text = call.arguments.empty() ? "" : unquote(call.arguments.front())};
        }
        const Definition& definition = recipe->second;
        Layer layer;
        // Arguments are filled in before the body is split into layers, so an argument may supply
        // any part of it.
        layer.children =
            parseLayers(substitute(definition.body.front(), definition, call, place), place, depth + 1);
        std::string insets;
        applySettings(definition.settings, layer, insets, definition.place);
        // The borders of a nine-patch are given in pixels, so its lengths must not scale.
        if (!insets.empty()) layer.width = layer.height = 0;
        return layer;
    }

    // Colours may name other colours. With `sky = #8cf` and `dusk = sky>#fa0`, the value `dusk`
    // becomes `#8cf>#fa0`. A word that starts with a letter there must be a defined colour.
    std::string resolveColours(const std::string& value, const Place& place, int depth) const {
        if (depth > deepestNesting) throw SourceError(place, "a colour is defined by itself");
        const auto lookUp = [&](const std::string& name) {
            const auto colour = colours_.find(name);
            if (colour == colours_.end()) throw SourceError(place, "unknown colour \"" + name + "\"");
            return resolveColours(colour->second.body.front(), place, depth + 1);
        };
        // The added ">" gives the first word an introducer like the others; substr removes it
        // again.
        return replaceWords(">" + value, ">", lookUp).substr(1);
    }

    Definitions colours_;
    Definitions recipes_;
    Definitions series_;
    std::map<std::string, Place> names_;
    std::vector<Picture> pictures_;
};

}  // namespace

std::string Layer::describe() const {
    std::string all = shape + "(" + text + ")" + std::to_string(width) + "x" + std::to_string(height);
    // The map is sorted by name, so the order in which options were written makes no difference.
    for (const auto& [name, value] : options) all.append(" ").append(name).append("=").append(value);
    for (const Layer& child : children) all.append("[").append(child.describe()).append("]");
    return all;
}

std::vector<Picture> readArtLists(const std::vector<fs::path>& files) {
    return Reader().read(files);
}

}  // namespace packager
