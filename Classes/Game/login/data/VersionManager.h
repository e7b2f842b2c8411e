// One check of the downloadable resources: finds the files that differ from the resource server's,
// downloads them into the writable folder, and only then makes the server's list the current one.
#pragma once

#include "Game/login/data/VerFileInfo.h"
#include "engine/platform/Http.h"

class VersionManager {
public:
    enum class Status { started, comparing, filesToDownload, failed };
    /// Why a check failed: the network, what the server sent, or the device, which has no room for the
    /// files or cannot write them.
    enum class Fault { none, network, refusedName, damagedFile, noRoom, notWritten };

    /// Starts the check at the channel's resource server.
    VersionManager();
    explicit VersionManager(std::string url);
    /// Ends the downloads that are under way.
    ~VersionManager();
    VersionManager(const VersionManager&) = delete;
    VersionManager& operator=(const VersionManager&) = delete;

    /// Fetches what the check found to differ.
    void download();

    /// Nothing was to do, or all files are in.
    bool isDone() const { return done_; }
    Status getStatus() const { return status_; }
    Fault getFault() const { return fault_; }
    /// Entries of the server's list.
    size_t getTotalCount() const { return totalCount_; }
    size_t getCheckedCount() const { return checkedCount_; }
    /// Bytes, as the list states them.
    uint64_t getTotalSize() const { return totalSize_; }
    uint64_t getCompleteSize() const { return completeSize_; }

    std::string getFullURLFileName(std::string_view name) const;

private:
    using Step = void (VersionManager::*)();

    void checkVersion();
    void fetchFileFromURL(std::string_view name, engine::HttpClient::Handler handler);
    void fetchVersionFile(std::string_view name, Step next);
    void compareMiniVerFile();
    void compareVerFile();
    void listDifferences(const VerFileInfo& base, const VerFileInfo& latest);
    void onFileDownloadComplete(const engine::HttpResponse& response);
    void finishIfComplete();
    void fail(std::string_view reason, Fault fault = Fault::network);

    std::string url_;
    std::vector<FileInfo> downloads_;
    std::vector<engine::HttpClient::RequestId> requests_;
    Status status_ = Status::started;
    Fault fault_ = Fault::none;
    bool done_ = false;
    size_t totalCount_ = 0;
    size_t checkedCount_ = 0;
    uint64_t totalSize_ = 0;
    uint64_t completeSize_ = 0;
};
