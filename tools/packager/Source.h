// Reading the packager's sources, and saying where one is wrong.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace packager {

namespace fs = std::filesystem;

struct Place {
    fs::path file;
    long line = 0;

    std::string describe() const;
};

struct SourceError : std::runtime_error {
    SourceError(const Place& place, const std::string& message)
        : std::runtime_error(place.describe() + ": " + message) {}
};

struct Line {
    std::string text;
    Place place;
};

std::string readFile(const fs::path& file);
void writeFile(const fs::path& file, std::string_view bytes);

// The files below a folder in name order, hidden ones aside; none if the folder is missing.
std::vector<fs::path> filesBelow(const fs::path& folder, std::string_view extension = {});

// The lines that are neither blank nor "#" comments, without their line ends.
std::vector<Line> readLines(const fs::path& file);

// The trimmed lines of an art or sound list, where one that starts with "|" continues the one before.
std::vector<Line> readStatements(const fs::path& file);

// Parts a statement's name from its content.
constexpr std::string_view definedAs = " = ";

std::string trim(std::string_view text);

// The trimmed, non-empty pieces between separators that stand outside quotes and parentheses.
std::vector<std::string> split(std::string_view text, char separator);

float parseNumber(std::string_view text, const Place& place);

// Repeats a line once per value of its first "{1..7}", "{01..12}" or "{a,b}" group. Later groups
// advance in step and start over when they run out; "{}" stands for the first group's value.
std::vector<std::string> expandRepetition(const Line& line);

}  // namespace packager
