/*
 * Assembles the package by listing outputs in two folders, one for the finished files and one for
 * intermediate frames, and then updating both. Plain files and merged texts are listed here;
 * tables, pictures and sounds have their own functions. Because all listing comes first, a name
 * used twice is reported before either update begins.
 */
#include "tools/packager/Packager.h"

#include "tools/packager/Sounds.h"
#include "tools/packager/Tables.h"
#include "tools/packager/art/Pictures.h"

namespace packager {
namespace {

std::string joinTexts(const fs::path& folder) {
    std::map<std::string, Line> entries;
    for (const fs::path& file : filesBelow(folder, ".ini")) {
        for (const Line& line : readLines(file)) {
            const size_t equals = line.text.find('=');
            if (equals == std::string::npos) throw SourceError(line.place, "expected id=text");
            const std::string id = line.text.substr(0, equals);
            // try_emplace keeps an earlier line with this id, so a repeat is accepted only if it
            // is identical.
            const Line& first = entries.try_emplace(id, line).first->second;
            if (first.text != line.text) {
                throw SourceError(line.place, id + " has another text at " + first.place.describe());
            }
        }
    }
    std::string joined;
    for (const auto& [id, line] : entries) joined += line.text + "\n";
    return joined;
}

}  // namespace

size_t buildPackage(const Settings& settings) {
    const fs::path& assets = settings.assets;
    if (!fs::is_directory(assets)) throw SourceError({assets}, "is not a folder");
    const fs::path cache = settings.package.string() + ".cache";
    OutputFolder package(settings.package, cache / "package.ledger", settings.version);
    OutputFolder frames(cache / "frames", cache / "frames.ledger", settings.version);

    // Subfolders are flattened here, so two files of one name clash in add(). The next loop keeps
    // relative paths.
    for (const fs::path& file : filesBelow(assets / "ccbfiles")) {
        package.addBytes("ccbfiles" / file.filename(), {file}, readFile(file));
    }
    for (const fs::path& file : filesBelow(assets / "files")) {
        package.addCopy(file.lexically_relative(assets / "files"), file);
    }
    package.addCopy("fonts/default.ttc", settings.textFont);
    package.addCopy("fonts/emoji.ttf", settings.emojiFont);
    package.addBytes("language/language_zh.ini", {assets / "language"}, joinTexts(assets / "language"));
    addTables(package, assets, settings.mask);
    addPictures(package, frames, assets / "art", {settings.textFont, settings.emojiFont});
    addSounds(package, assets / "sounds");

    // Kept apart from the sum below, whose operands have no set order: the frames are finished
    // before the package is begun.
    const size_t framesPainted = frames.update();
    return framesPainted + package.update();
}

}  // namespace packager
