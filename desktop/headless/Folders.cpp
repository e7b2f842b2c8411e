/*
 * Finds the sample package from the running program's own place, makes temporary folders, and
 * points the engine at a package and a writable folder.
 */
#include "desktop/headless/Folders.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"

namespace desktop {

namespace fs = std::filesystem;

// Two levels up from the executable: `/b/bin/run` gives `/b`. Throws when the link cannot be read.
fs::path buildFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path();
}

fs::path builtPackage() {
    return buildFolder() / "package";
}

std::vector<std::string> builtLayouts() {
    const fs::path folder = builtPackage() / "ccbfiles";
    std::vector<std::string> layouts;
    for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
        if (file.extension() == ".ccbi")
            layouts.push_back(("ccbfiles" / file.lexically_relative(folder)).string());
    }
    // Directory iteration has no set order; sorting makes the list repeatable.
    std::ranges::sort(layouts);
    return layouts;
}

TemporaryFolder::TemporaryFolder() {
    // mkdtemp writes the final name over the X's, so the string must be writable and is kept only
    // afterwards.
    std::string name = fs::temp_directory_path() / "larkvane-XXXXXX";
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + name);
    path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code a failed removal does not throw out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

bool mountFolders(const fs::path& package, const fs::path& writable) {
    engine::files().setPackage(engine::folderPackage(package));
    engine::files().setSearchPaths({});
    // On failure the package and search paths are already replaced, but no settings are opened.
    if (!engine::files().setWritableFolder(writable)) return false;
    engine::settings().open(writable / engine::Settings::fileName);
    return true;
}

}  // namespace desktop
