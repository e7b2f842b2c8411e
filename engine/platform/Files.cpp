/*
 * Resolves the game's file names to full paths, and reads and replaces files through POSIX calls.
 * Files::read() first asks fullPath() where a name lies, then goes to the package or the disk,
 * depending on whether that path starts with the package's root. Writing goes through a temporary
 * neighbour that is renamed over the target; its name follows a pattern by which
 * setWritableFolder() later finds leftovers. Failures come back as empty values, false or error
 * codes.
 */
#include "engine/platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "engine/platform/Descriptor.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view unfinishedMark = ".writing";
// mkostemps needs exactly six X's before the suffix, and isUnfinishedWrite() looks for as many
// characters.
constexpr size_t uniqueLetters = 6;

bool isFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

// Empty stays empty: a slash would turn the bare search path into the root of the disk.
std::string withSlash(std::string folder) {
    if (!folder.empty() && !folder.ends_with('/')) folder += '/';
    return folder;
}

std::string absoluteFolder(const fs::path& folder) {
    std::error_code error;
    return withSlash(fs::absolute(folder, error).lexically_normal());
}

bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        // A signal came before any byte was written, so the same bytes are tried again.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        // write may take fewer bytes than it was given; the loop goes on with the rest.
        bytes.remove_prefix(written);
    }
    return true;
}

class FolderPackage : public Package {
public:
    explicit FolderPackage(const fs::path& folder) : root_(absoluteFolder(folder)) {}

    std::string root() const override { return root_; }
    bool contains(const std::string& name) const override { return isFile(root_ + name); }
    std::optional<std::string> read(const std::string& name) const override { return readFile(root_ + name); }

private:
    std::string root_;
};

}  // namespace

std::unique_ptr<Package> folderPackage(const fs::path& folder) {
    return std::make_unique<FolderPackage>(folder);
}

void Files::setPackage(std::unique_ptr<Package> package) {
    package_ = std::move(package);
}

bool Files::setWritableFolder(const fs::path& folder) {
    // An empty path would be the working folder's.
    writableFolder_ = folder.empty() ? "" : absoluteFolder(folder);
    if (writableFolder_.empty() || !makeFolders(writableFolder_)) {
        writableFolder_.clear();
        return false;
    }
    removeUnfinishedWrites(writableFolder_);
    return true;
}

void Files::setSearchPaths(std::vector<std::string> folders) {
    // The empty entry stands for the bare name. It has to be there before addSearchPath() runs,
    // which inserts relative to the end.
    searchPaths_ = {""};
    for (std::string& folder : folders) addSearchPath(std::move(folder));
}

void Files::addSearchPath(std::string folder) {
    folder = withSlash(std::move(folder));
    if (std::ranges::find(searchPaths_, folder) != searchPaths_.end()) return;
    // Goes in before the last entry, the bare name: adding "a" and then "b" gives "a/", "b/", "".
    // Earlier folders win.
    searchPaths_.insert(searchPaths_.end() - 1, std::move(folder));
}

std::optional<std::string> Files::read(std::string_view name) const {
    const std::string path = fullPath(name);
    if (path.empty()) return std::nullopt;
    if (const auto packaged = nameInPackage(path)) return package_->read(*packaged);
    return readFile(path);
}

bool Files::exists(std::string_view name) const {
    return !fullPath(name).empty();
}

std::string Files::fullPath(std::string_view name) const {
    const std::string text(name);
    // A path below the package's root is answered by the package alone; when it is not there, no
    // search path is tried.
    if (const auto packaged = nameInPackage(name)) return package_->contains(*packaged) ? text : "";
    if (name.starts_with('/')) return isFile(text) ? text : "";

    // Names come from tables and from the server, too.
    if (!staysInsideFolder(name)) return {};
    // All search paths are tried here before the package, so a written file hides a packaged one
    // of that name, even one in an earlier search path.
    for (const std::string& folder : searchPaths_) {
        std::string path = writableFolder_ + folder + text;
        if (!writableFolder_.empty() && isFile(path)) return path;
    }
    for (const std::string& folder : searchPaths_) {
        if (package_ && package_->contains(folder + text)) return package_->root() + folder + text;
    }
    return {};
}

std::optional<std::string> Files::nameInPackage(std::string_view path) const {
    if (!package_) return std::nullopt;
    const std::string root = package_->root();
    if (!path.starts_with(root)) return std::nullopt;
    return std::string(path.substr(root.size()));
}

Files& files() {
    static Files instance;
    return instance;
}

std::optional<std::string> readFile(const fs::path& path, size_t largest) {
    // A fifo or a device in a file's place would wait for a writer, or act, when opened; a file put there in
    // between is opened without waiting and refused below.
    if (!isFile(path)) return std::nullopt;
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    struct stat status{};
    if (!file || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    // Compares the signed file size with the unsigned limit by value, without a conversion that
    // could change either.
    if (std::cmp_greater(status.st_size, largest)) return std::nullopt;

    std::string bytes(status.st_size, '\0');
    size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t count = ::read(file.get(), bytes.data() + filled, bytes.size() - filled);
        if (count < 0 && errno == EINTR) continue;
        // Zero means that the file has become shorter since its size was taken. The read then
        // fails, as the rest of the string would be only zero bytes.
        if (count <= 0) return std::nullopt;
        filled += count;
    }
    return bytes;
}

std::error_code tryReplaceFile(const fs::path& path, std::string_view bytes, FileAccess access) {
    const auto lastError = [] { return std::error_code(errno, std::generic_category()); };
    if (path.has_parent_path() && !makeFolders(path.parent_path()))
        return std::make_error_code(std::errc::not_a_directory);

    // Lies in the same folder because a rename cannot cross file systems. mkostemps overwrites the
    // X's in this string, so afterwards it holds the real name.
    std::string beside = path.string() + "." + std::string(uniqueLetters, 'X') + std::string(unfinishedMark);
    const Descriptor file(::mkostemps(beside.data(), static_cast<int>(unfinishedMark.size()), O_CLOEXEC));
    if (!file) return lastError();
    const mode_t mode = access == FileAccess::ownerOnly ? 0600 : 0644;
    // The order matters: the bytes are flushed before the rename gives them the final name. The
    // first step that fails stops the chain and leaves its reason in errno.
    const bool replaced = ::fchmod(file.get(), mode) == 0 && writeAll(file.get(), bytes) &&
                          ::fsync(file.get()) == 0 && ::rename(beside.c_str(), path.c_str()) == 0;
    if (replaced) return {};
    // Taken before unlink, which may overwrite errno.
    const std::error_code error = lastError();
    ::unlink(beside.c_str());
    return error;
}

bool replaceFile(const fs::path& path, std::string_view bytes, FileAccess access) {
    // An error code converts to true when it holds an error, hence the negation.
    return !tryReplaceFile(path, bytes, access);
}

bool isNoRoom(std::error_code error) {
    return error == std::errc::no_space_on_device || error == std::errc::file_too_large ||
           error == std::error_code(EDQUOT, std::generic_category());
}

bool isUnfinishedWrite(std::string_view fileName) {
    if (!fileName.ends_with(unfinishedMark)) return false;
    fileName.remove_suffix(unfinishedMark.size());
    // Leaves room for at least one character of the original name, the dot and the unique part:
    // "a.a1B2c3" has the eight that are needed, ".a1B2c3" only seven.
    if (fileName.size() < uniqueLetters + 2) return false;
    const std::string_view unique = fileName.substr(fileName.size() - uniqueLetters);
    const auto isLetterOrDigit = [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    };
    return fileName[fileName.size() - uniqueLetters - 1] == '.' &&
           std::ranges::all_of(unique, isLetterOrDigit);
}

int removeUnfinishedWrites(const fs::path& folder) {
    int removed = 0;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error),
         end;
         !error && entry != end; entry.increment(error)) {
        if (entry->is_regular_file(error) && isUnfinishedWrite(entry->path().filename().native()) &&
            fs::remove(entry->path(), error)) {
            ++removed;
        }
        // Trouble with one entry must not end the walk. An error from increment(), which comes
        // after this, does end it.
        error.clear();
    }
    return removed;
}

bool makeFolders(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    // Asked separately, since create_directories also answers false when the folder was there
    // already.
    return fs::is_directory(folder, error);
}

bool staysInsideFolder(std::string_view name) {
    // A zero byte would end the path early in a C call, so that another file would be meant than
    // the one checked.
    if (name.empty() || name.starts_with('/') || name.find('\0') != name.npos) return false;
    const fs::path path(name);
    // Compares whole steps of the path: "a/../b" is refused, while "a..b/c" is fine.
    return std::find(path.begin(), path.end(), "..") == path.end();
}

bool staysInsideRealFolders(const fs::path& folder, std::string_view name) {
    if (!staysInsideFolder(name)) return false;
    // Only the folders on the way are looked at, neither the base folder nor the last part of the
    // name.
    const fs::path relative = fs::path(name).parent_path();
    fs::path way = folder;
    for (const fs::path& step : relative) {
        way /= step;
        struct stat status{};
        // Where a step does not exist, nothing below it does either, so there is no link to meet.
        // Other errors refuse the name.
        if (::lstat(way.c_str(), &status) != 0) return errno == ENOENT;
        if (!S_ISDIR(status.st_mode)) return false;
    }
    return true;
}

}  // namespace engine
