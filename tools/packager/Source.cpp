/*
 * Reads source files and cuts them into lines, statements, pieces and numbers. Each line carries
 * its file and number, which are passed on to the parsing functions so that an error can point
 * there. readStatements() builds on readLines(), and expandRepetition() turns one statement into
 * several with the help of groupValues(), split() and parseNumber(). Malformed input is thrown as
 * a SourceError rather than skipped.
 */
#include "tools/packager/Source.h"

#include <algorithm>
#include <charconv>
#include <fstream>

namespace packager {
namespace {

std::vector<std::string> groupValues(const std::string& group, const Place& place) {
    constexpr int longestRange = 10000;
    const size_t dots = group.find("..");
    if (dots == std::string::npos) return split(group, ',');

    const float first = parseNumber(group.substr(0, dots), place);
    const float last = parseNumber(group.substr(dots + 2), place);
    if (last < first || last - first > longestRange) throw SourceError(place, "bad range {" + group + "}");
    // A leading zero asks for padding to the width of the first number: 08..10 gives 08, 09 and
    // 10.
    const size_t width = group.starts_with('0') ? dots : 0;
    std::vector<std::string> values;
    for (auto number = static_cast<long>(first); number <= static_cast<long>(last); ++number) {
        const std::string digits = std::to_string(number);
        // max() keeps the subtraction from wrapping below zero when a number outgrows the width,
        // as 100 does in 08..100.
        values.push_back(std::string(std::max(width, digits.size()) - digits.size(), '0') + digits);
    }
    return values;
}

}  // namespace

std::string Place::describe() const {
    return line > 0 ? file.string() + ":" + std::to_string(line) : file.string();
}

std::string readFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream || !fs::is_regular_file(file)) throw SourceError({file}, "cannot be read");
    std::string bytes(fs::file_size(file), '\0');
    if (!stream.read(bytes.data(), std::ssize(bytes))) throw SourceError({file}, "cannot be read");
    return bytes;
}

// Writes beside the target and then renames, so a failed write leaves the old file as it was. If
// the folder cannot be created, opening the stream fails and reports it.
void writeFile(const fs::path& file, std::string_view bytes) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    const fs::path partial = file.string() + ".partial";
    std::ofstream stream(partial, std::ios::binary);
    stream.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the last bytes and can fail, so the stream is tested only afterwards.
    stream.close();
    if (stream) fs::rename(partial, file, error);
    if (!stream || error) throw SourceError({file}, "cannot be written");
}

std::vector<fs::path> filesBelow(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const fs::path& path = entry.path();
        if (!entry.is_regular_file() || path.filename().string().starts_with('.')) continue;
        if (extension.empty() || path.extension() == extension) files.push_back(path);
    }
    // Directory iteration has no set order; sorting makes the result repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<Line> readLines(const fs::path& file) {
    std::ifstream stream(file);
    if (!stream) throw SourceError({file}, "cannot be read");
    std::vector<Line> lines;
    std::string text;
    for (long number = 1; std::getline(stream, text); ++number) {
        if (text.ends_with('\r')) text.pop_back();
        const std::string content = trim(text);
        // The trimmed copy serves only this test, and the stored text keeps its outer blanks.
        // Skipped lines still count in the number.
        if (!content.empty() && !content.starts_with('#')) lines.push_back({text, {file, number}});
    }
    return lines;
}

std::vector<Line> readStatements(const fs::path& file) {
    std::vector<Line> statements;
    for (Line& line : readLines(file)) {
        line.text = trim(line.text);
        // A line that starts with "|" continues the statement before it, which keeps the place of
        // its first line.
        if (line.text.starts_with('|') && !statements.empty()) {
            statements.back().text += " " + line.text;
        } else {
            statements.push_back(std::move(line));
        }
    }
    return statements;
}

std::string trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

// Separators inside quotes or brackets do not count, and empty pieces are dropped: "max(1,2),,3"
// split at commas gives "max(1,2)" and "3".
std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    const auto endPiece = [&](size_t end) {
        std::string piece = trim(text.substr(start, end - start));
        if (!piece.empty()) pieces.push_back(std::move(piece));
        start = end + 1;
    };
    int depth = 0;
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"') quoted = !quoted;
        // Passes over the bracket count too, so a bracket within quotes does not change the depth.
        if (quoted) continue;
        depth += (text[i] == '(') - (text[i] == ')');
        if (text[i] == separator && depth == 0) endPiece(i);
    }
    endPiece(text.size());
    return pieces;
}

float parseNumber(std::string_view text, const Place& place) {
    float value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc() || result.ptr != end) {
        throw SourceError(place, "\"" + std::string(text) + "\" is not a number");
    }
    return value;
}

// The first group sets the number of copies; a shorter later group starts over, and "{}" repeats
// the first. "s{1..3} = {a,b}{}" gives "s1 = a1", "s2 = b2" and "s3 = a3".
std::vector<std::string> expandRepetition(const Line& line) {
    std::vector<std::string> copies(1);
    std::vector<std::string> firstGroup;
    size_t done = 0;
    for (size_t open; (open = line.text.find('{', done)) != std::string::npos;) {
        const size_t close = line.text.find('}', open);
        if (close == std::string::npos) throw SourceError(line.place, "\"{\" is not closed");
        auto values = groupValues(line.text.substr(open + 1, close - open - 1), line.place);
        if (firstGroup.empty()) firstGroup = values;
        if (values.empty()) values = firstGroup;
        if (values.empty()) throw SourceError(line.place, "\"{}\" has no group before it");
        // Changes the size only at the first group, while the single copy is still empty, so no
        // text is missing from the added ones.
        copies.resize(firstGroup.size());
        for (size_t i = 0; i < copies.size(); ++i) {
            copies[i] += line.text.substr(done, open - done) + values[i % values.size()];
        }
        done = close + 1;
    }
    for (std::string& copy : copies) copy += line.text.substr(done);
    return copies;
}

}  // namespace packager
