// What the crawl writes down as it goes: the windows reached and how, what each control did, the findings,
// and the map of windows and the taps between them.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace desktop::crawl {

struct Record {
    /// Each window class, with the opening and steps of its shortest path.
    std::map<std::string, std::string> reached;
    std::map<std::string, std::string> pushed;
    /// The map: each window, from the window and by the tap of its shortest path, and its depth.
    std::map<std::string, std::tuple<std::string, std::string, size_t>> wayIn;
    std::vector<std::string> controls;
    std::vector<std::string> findings;
    int taps = 0;
    int starts = 0;

    /// Writes windows.txt, controls.txt, findings.txt, map.dot and figures.txt into the folder.
    void write(const std::filesystem::path& folder) const;
};

}  // namespace desktop::crawl
