/*
 * Runs one resource check as a chain of HTTP callbacks. The constructor clears downloads that the
 * app package has overtaken and fetches MiniVer.xml. If that names a newer version than the device
 * has, NewVer.xml follows, and its entries that differ are queued in downloads_. The check then
 * waits for download(). Each file that arrives is verified, stored and taken off the queue, and
 * once the queue is empty NewVer.xml is renamed to Ver.xml. Success shows in done_ alone; status_
 * keeps its last value.
 */
#include "Game/login/data/VersionManager.h"

#include <algorithm>
#include <set>

#include "Common/Engine.h"
#include "Common/Lookup.h"
#include "Common/bridge/OCandCppHelper.h"
#include "Common/bridge/Zan_SDKManager.h"
#include "Common/text/Format.h"
#include "Common/text/Md5.h"
#include "engine/platform/Files.h"

namespace fs = std::filesystem;

namespace {

/// Only the server's latest version. It is kept, so that the next start can tell a newer app package.
constexpr std::string_view miniList = "MiniVer.xml";
// The server's full list, under this name until every file in it is present.
constexpr std::string_view newList = "NewVer.xml";
/// What the downloaded files amount to.
constexpr std::string_view currentList = "Ver.xml";
// The list that describes the app package's own files, and the base of the comparison when no
// newer downloads exist.
constexpr std::string_view packageList = "Res.xml";
constexpr std::string_view downloadFolder = "Res";

constexpr int notModified = 304;

std::string writablePath(std::string_view name) {
    return engine::files().getWritableFolder() + std::string(name);
}

std::optional<VerFileInfo> readList(std::string_view name, std::string_view complaint) {
    auto list = VerFileInfo::formatWithVerFile(name);
    if (!list) logInfo("{}", complaint);
    return list;
}

// Does not throw. False means an error, but also that there was nothing at the path.
bool removePath(const fs::path& path) {
    std::error_code error;
    return fs::remove(path, error);
}

/// Hidden files are not ours, and stay. Links are not followed.
bool removeFolder(const fs::path& folder) {
    // Two error objects, so that a failed status query does not end the loop, which stops on
    // error.
    std::error_code error, ignored;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const fs::path& path = entry->path();
        if (fs::is_directory(entry->symlink_status(ignored))) {
            removeFolder(path);
        } else if (!path.filename().string().starts_with('.') && !removePath(path)) {
            logInfo("fail to remove file :{}", path.string());
        }
    }
    // Only an empty folder can be removed. A hidden file that stays therefore keeps all folders
    // above it, and the result is false for each of them.
    const bool removed = removePath(folder);
    if (!removed) logInfo("fail to remove dir {}.", folder.string());
    return removed;
}

// The list goes after the files. If the removal is interrupted, the old Ver.xml is still there and
// its version leads to another removal later.
void removeDownloads() {
    if (!removeFolder(writablePath(downloadFolder))) logInfo("res path remove failed.");
    if (!removePath(writablePath(currentList))) logInfo("ver.xml remove failed.");
}

/// Downloads would hide the files of an app package that has caught up with them.
void removeOldFiles() {
    const auto mini = readList(miniList, "miniver.xml is null");
    const auto package = readList(packageList, "res.xml is null");
    // Equal versions count as caught up: with both at "1.4" the downloads go, while a MiniVer.xml
    // at "1.5" keeps them.
    if (!mini || !package || mini->version > package->version) return;
    removeDownloads();
    // Goes last, because its version is what makes an interrupted clean-up run again at the next
    // start.
    if (!removePath(writablePath(miniList))) logInfo("miniver.xml remove failed.");
}

/// One rename, and no backup before it: there is no moment without a current list.
bool saveVerFile() {
    std::error_code error;
    fs::rename(writablePath(newList), writablePath(currentList), error);
    if (!error) logInfo("ver manage complete!");
    return !error;
}

/// None when the file is written.
std::optional<VersionManager::Fault> store(std::string_view name, std::string_view bytes) {
    const std::string path = writablePath(name);
    std::error_code error = engine::tryReplaceFile(path, bytes);
    // A full device would only fail again. After any other error the path is created and the write
    // tried once more, and the second error then decides the fault.
    if (error && !engine::isNoRoom(error)) {
        if (!OCandCppHelper::createFileWithPath(path)) {
            logWarning("file create failed. {} ", path);
            return VersionManager::Fault::notWritten;
        }
        error = engine::tryReplaceFile(path, bytes);
    }
    if (!error) return std::nullopt;
    logWarning("write file:{} failed: {}", name, error.message());
    return engine::isNoRoom(error) ? VersionManager::Fault::noRoom : VersionManager::Fault::notWritten;
}

// A negative size counts as 0; converted to unsigned it would become an enormous total.
uint64_t bytesOf(const FileInfo& file) {
    return std::max(file.size, 0);
}

/// Downloads go below their own folder, where the search finds them before the package's files, and never
/// take the place of a version list there: the player's own files lie outside it. A link among its folders
/// would lead out of it, so none is followed.
bool isForDownloads(std::string_view name) {
    constexpr std::string_view searched = "resources-iphonehd/";
    constexpr std::string_view lists[] = {miniList, newList, currentList, packageList, "OldVer.xml"};
    // "Res/a.png" passes, while "Resource/a.png" fails because no slash follows "Res". A "."
    // component is refused since "Res/./Ver.xml" would name a list without being equal to it
    // below.
    if (!engine::staysInsideFolder(name) || !name.starts_with(downloadFolder) ||
        !name.substr(downloadFolder.size()).starts_with('/') || name.ends_with('/') ||
        contains(fs::path(name), fs::path("."))) {
        return false;
    }
    // The list names are barred in the searched subfolder too: "Res/resources-iphonehd/Ver.xml" is
    // cut down to "Ver.xml" and refused.
    std::string_view below = name.substr(downloadFolder.size() + 1);
    if (below.starts_with(searched)) below.remove_prefix(searched.size());
    return !below.empty() && !contains(lists, below) &&
           engine::staysInsideRealFolders(engine::files().getWritableFolder(), name);
}

// The digest in the list may be in upper or lower case. cmp_equal compares by value, so a negative
// size matches no body, and the digest is computed only when the length is right.
bool matchesEntry(const FileInfo& file, std::string_view bytes) {
    std::string expected = file.checkSum;
    std::ranges::transform(expected, expected.begin(), [](unsigned char c) { return std::tolower(c); });
    return std::cmp_equal(bytes.size(), file.size) && GetMD5Code(bytes) == expected;
}

}  // namespace

VersionManager::VersionManager() : VersionManager(Zan_SDKManager::getInstance()->getRESOURCE_SERVER_URL()) {}

VersionManager::VersionManager(std::string url) : url_(std::move(url)) {
    // Must come before checkVersion: it reads the MiniVer.xml of an earlier start, which the new
    // answer overwrites.
    removeOldFiles();
    checkVersion();
}

VersionManager::~VersionManager() {
    // The handlers hold this, so none may run after the object is gone. Ids stay in requests_
    // after their answers, so finished requests are cancelled as well.
    for (const auto request : requests_) engine::http().cancel(request);
}

std::string VersionManager::getFullURLFileName(std::string_view name) const {
    // A slash is added only when url_ has none at all: "host" gives "host/MiniVer.xml". A URL that
    // contains one must end with its own slash, as "host/res/" does.
    return url_ + (url_.find('/') == std::string::npos ? "/" : "") + std::string(name);
}

void VersionManager::fetchFileFromURL(std::string_view name, engine::HttpClient::Handler handler) {
    // The tag carries the file name to the handler, which stores or looks up the file by it.
    requests_.push_back(
        engine::http().send({.url = getFullURLFileName(name), .tag = std::string(name)}, std::move(handler)));
}

// Cancels nothing: other downloads go on and may still be stored. Their success does not reset the
// status, and a later failure replaces the fault.
void VersionManager::fail(std::string_view reason, Fault fault) {
    logInfo("{}", reason);
    status_ = Status::failed;
    fault_ = fault;
}

// Finding what differs

void VersionManager::checkVersion() {
    fetchVersionFile(miniList, &VersionManager::compareMiniVerFile);
}

// Runs next only when the file is on the disk, since the steps read their lists from there and not
// from the response.
void VersionManager::fetchVersionFile(std::string_view name, Step next) {
    fetchFileFromURL(name, [this, next](const engine::HttpResponse& response) {
        // On 304 the stored copy is still the server's, so there is nothing to write and the next
        // step runs at once.
        if (response.status != notModified) {
            if (!response.succeeded()) return fail(format("http download fail! reason: %s", response.error));
            if (const auto fault = store(response.tag, response.body))
                return fail("the list stays as it was", *fault);
        }
        (this->*next)();
    });
}

void VersionManager::compareMiniVerFile() {
    const auto mini = readList(miniList, "miniver.xml is null");
    const auto package = readList(packageList, "res.xml is null");
    const VerFileInfo current = VerFileInfo::formatWithVerFile(currentList).value_or(VerFileInfo{});
    // Versions compare as text, and a missing Ver.xml counts as the empty, oldest one. With
    // current "1.2" and package "1.4", a server at "1.5" goes on to the full list, and one at
    // "1.4" ends the check. An unreadable list ends it as done too, not as failed.
    if (mini && package && std::max(current.version, package->version) < mini->version) {
        return fetchVersionFile(newList, &VersionManager::compareVerFile);
    }
    logInfo("miniversion check no change!");
    done_ = true;
}

void VersionManager::compareVerFile() {
    const auto latest = VerFileInfo::formatWithVerFile(newList);
    if (!latest) return fail("newver.xml is null");
    const auto package = VerFileInfo::formatWithVerFile(packageList);
    if (!package) return fail("res.xml is null");
    status_ = Status::comparing;

    const auto current = VerFileInfo::formatWithVerFile(currentList);
    // Downloads count only when they are newer than the package. Otherwise they are removed, and
    // the package's list is the base.
    const bool downloadsCount = current && current->version > package->version;
    if (current && !downloadsCount) removeDownloads();
    const VerFileInfo& base = downloadsCount ? *current : *package;
    if (base.version < latest->version) return listDifferences(base, *latest);

    // The full list brought nothing newer, so it is discarded instead of becoming the current one.
    done_ = true;
    if (!removePath(writablePath(newList))) logInfo("NewVer.xml remove failed.");
    logInfo("Already latest version!");
}

void VersionManager::listDifferences(const VerFileInfo& base, const VerFileInfo& latest) {
    // One refused name rejects the whole list, before anything is counted or queued.
    const auto refused = std::ranges::find_if_not(latest.files, isForDownloads, &FileInfo::name);
    if (refused != latest.files.end()) {
        return fail(format("refused the new list: a download may not write \"%s\"", refused->name),
                    Fault::refusedName);
    }
    // An entry is present only when name, size, version and checksum all agree. If just the
    // version rises from 1 to 2, the file is downloaded again. Files that only the base lists are
    // not touched.
    const std::set<FileInfo> present(base.files.begin(), base.files.end());
    totalCount_ = latest.files.size();
    for (const FileInfo& file : latest.files) {
        ++checkedCount_;
        if (present.contains(file)) continue;
        downloads_.push_back(file);
        totalSize_ += bytesOf(file);
    }
    status_ = Status::filesToDownload;
    // When nothing differs, the new list becomes current here, without a call of download().
    finishIfComplete();
}

// Downloading

void VersionManager::download() {
    // The handler erases from downloads_, so this loop relies on send returning before any handler
    // runs. A repeated call asks again for what is still queued.
    for (const FileInfo& file : downloads_) {
        fetchFileFromURL(file.name, std::bind_front(&VersionManager::onFileDownloadComplete, this));
    }
}

void VersionManager::onFileDownloadComplete(const engine::HttpResponse& response) {
    const auto file = std::ranges::find(downloads_, response.tag, &FileInfo::name);
    // The file is already in, as when it was requested twice.
    if (file == downloads_.end()) return;
    if (!response.succeeded()) return fail(format("http download fail! reason: %s", response.error));
    if (!matchesEntry(*file, response.body)) {
        return fail(
            format("%s does not match the size and checksum of the new list; the old file stays", file->name),
            Fault::damagedFile);
    }
    // Written only after the check, so a damaged body never replaces the old file. On failure the
    // entry stays queued, which keeps the new list from becoming current.
    if (const auto fault = store(file->name, response.body)) return fail("the old file stays", *fault);
    // Counted before the erase, which invalidates file.
    completeSize_ += bytesOf(*file);
    downloads_.erase(file);
    finishIfComplete();
}

void VersionManager::finishIfComplete() {
    if (!downloads_.empty()) return;
    // done_ depends on the rename: with all files in but the list not saved, the check counts as
    // failed.
    done_ = saveVerFile();
    if (!done_) fail("ver file create failed!", Fault::notWritten);
}
