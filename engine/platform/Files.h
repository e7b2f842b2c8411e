// Finds the game's files, in the writable folder first and then in the app package, and writes local ones.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace engine {

/// The read-only files that come with the app.
class Package {
public:
    virtual ~Package() = default;

    /// Starts the full path of every file in the package; ends in "/".
    virtual std::string root() const = 0;
    virtual bool contains(const std::string& name) const = 0;
    virtual std::optional<std::string> read(const std::string& name) const = 0;
};

/// A package that lies unpacked in a folder.
std::unique_ptr<Package> folderPackage(const std::filesystem::path& folder);

/// A name is relative ("xml/ger.xml") or a full path. Nothing here logs: callers know what is optional.
class Files {
public:
    void setPackage(std::unique_ptr<Package> package);
    /// Makes the folder if need be, and removes from it what writes that were cut short left behind
    /// (removeUnfinishedWrites); false, and none is set, when it is empty or cannot be made.
    bool setWritableFolder(const std::filesystem::path& folder);
    /// Ends in "/", so a name can be appended; empty while none is set.
    const std::string& getWritableFolder() const { return writableFolder_; }

    /// Subfolders to try before the bare name, in the writable folder and then again in the package.
    void setSearchPaths(std::vector<std::string> folders);
    void addSearchPath(std::string folder);

    std::optional<std::string> read(std::string_view name) const;
    bool exists(std::string_view name) const;
    /// Where the name was found, in a form that read() takes; empty when it is nowhere.
    std::string fullPath(std::string_view name) const;

private:
    std::optional<std::string> nameInPackage(std::string_view path) const;

    std::unique_ptr<Package> package_;
    std::string writableFolder_;
    std::vector<std::string> searchPaths_{""};
};

Files& files();

// Plain paths of the device, without any search.

/// Larger than any file that the game keeps or downloads.
inline constexpr size_t largestFile = size_t{64} << 20;

/// None when the path is no regular file (a fifo is never waited on) or one larger than `largest`, which
/// is then taken for corrupt: a file sized from outside, as a sparse one of gigabytes, is never read whole.
std::optional<std::string> readFile(const std::filesystem::path& path, size_t largest = largestFile);

enum class FileAccess { normal, ownerOnly };

/// Writes beside the file, flushes and renames, so a crash leaves the old content or the new.
/// Makes missing folders.
bool replaceFile(const std::filesystem::path& path, std::string_view bytes,
                 FileAccess access = FileAccess::normal);
/// The same, and why it failed: none when it did not.
std::error_code tryReplaceFile(const std::filesystem::path& path, std::string_view bytes,
                               FileAccess access = FileAccess::normal);
/// Whether a write failed for want of room: the device, the player's share of it or the largest file.
bool isNoRoom(std::error_code error);

/// Whether the name is one that replaceFile gives the file that it writes beside another: the name,
/// six letters or digits and ".writing", as in "settings.xml.a1B2c3.writing".
bool isUnfinishedWrite(std::string_view fileName);
/// Removes every such file in the folder and below it, where only a write that was cut short, by a
/// kill or a crash, leaves one. Returns how many it removed.
int removeUnfinishedWrites(const std::filesystem::path& folder);

/// True when the folder exists afterwards.
bool makeFolders(const std::filesystem::path& folder);

/// Whether a name from outside (a server's file list, say) can only mean a file below the folder
/// that it is appended to.
bool staysInsideFolder(std::string_view name);
/// That, and each folder on the name's way that is there already is a real folder, not a link, so that a
/// file written under the name lands below the folder whatever links lie in it. Folders still to be made
/// are real ones.
bool staysInsideRealFolders(const std::filesystem::path& folder, std::string_view name);

}  // namespace engine
