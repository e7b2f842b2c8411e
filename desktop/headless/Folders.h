// The folders that a desktop run works in.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace desktop {

/// The build tree that this program lies in.
std::filesystem::path buildFolder();
/// The sample package of that build tree.
std::filesystem::path builtPackage();
/// Every layout of that package, as the game names it (`ccbfiles/...ccbi`), in order.
std::vector<std::string> builtLayouts();

/// A new, empty folder, removed with all in it when this object goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

/// Points the engine's files and settings at the two folders; false when the second cannot be made.
bool mountFolders(const std::filesystem::path& package, const std::filesystem::path& writable);

}  // namespace desktop
