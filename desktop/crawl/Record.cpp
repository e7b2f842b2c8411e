/*
 * Writes the crawl's record out as five files in one folder, without changing the record. Each
 * file is opened afresh, so a later call replaces what an earlier one wrote; the crawl calls this
 * every 200 taps and goes on adding. Windows come out in the order of their names, controls in the
 * order they were tapped.
 */
#include "desktop/crawl/Record.h"

#include <fstream>
#include <set>

#include "desktop/crawl/Targets.h"

namespace desktop::crawl {

void Record::write(const std::filesystem::path& folder) const {
    std::filesystem::create_directories(folder);
    std::ofstream windowsFile(folder / "windows.txt");
    for (const auto& [window, path] : reached) windowsFile << window << "  " << path << "\n";
    for (const auto& [window, push] : pushed) {
        // A window both reached and pushed is listed once, by its path.
        if (!reached.contains(window)) windowsFile << window << "  push " << push << "\n";
    }
    std::ofstream controlsFile(folder / "controls.txt");
    for (const std::string& line : controls) controlsFile << line << "\n";
    std::ofstream findingsFile(folder / "findings.txt");
    // The set sorts the findings and writes equal lines once; controls.txt keeps its repeats.
    for (const std::string& line : std::set(findings.begin(), findings.end())) findingsFile << line << "\n";

    std::ofstream map(folder / "map.dot");
    map << "digraph game {\n  rankdir=LR;\n  node [shape=box, style=rounded, fontname=\"WenQuanYi Micro "
           "Hei\"];\n"
           "  edge [fontsize=9, fontname=\"WenQuanYi Micro Hei\"];\n";
    // An arrow into each window, named after the tap of its shortest path; the depth lets crawls side by side
    // keep the shortest of theirs.
    for (const auto& [to, way] : wayIn) {
        const auto& [from, how, depth] = way;
        // The depth stands behind a "//", which the dot language skips as a comment.
        map << "  " << inQuotes(from) << " -> " << inQuotes(to) << " [label=" << inQuotes(how) << "];  // "
            << depth << "\n";
    }
    map << "}\n";

    std::ofstream figures(folder / "figures.txt");
    figures << reached.size() << " windows reached, " << pushed.size() << " opened by a push\n"
            << taps << " taps, " << starts << " games started\n";
}

}  // namespace desktop::crawl
