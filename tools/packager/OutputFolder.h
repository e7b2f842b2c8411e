// A folder kept equal to a list of files, remaking only those whose inputs changed.
#pragma once

#include <functional>
#include <map>

#include "tools/packager/Source.h"

namespace packager {

// Changes whenever the file does; cheaper than reading it.
std::string stampOf(const fs::path& file);

class OutputFolder {
public:
    using Maker = std::function<std::string()>;

    // The ledger remembers what each file was made from. A new `version` remakes everything.
    OutputFolder(fs::path root, fs::path ledger, std::string version);

    // `inputs` is everything that the content depends on. `make` runs on a worker thread.
    void add(const std::string& name, const Place& origin, std::string_view inputs, Maker make);
    void addBytes(const std::string& name, const Place& origin, const std::string& bytes);
    void addCopy(const std::string& name, const fs::path& source);

    // Makes what changed, removes what is no longer listed, and returns the number of files made.
    size_t update();

    const fs::path& root() const { return root_; }

private:
    struct Output {
        Place origin;
        std::string fingerprint;
        Maker make;
    };
    using Ledger = std::map<std::string, std::string>;

    Ledger readLedger() const;
    void writeLedger(const Ledger& ledger) const;
    void removeUnlisted() const;

    fs::path root_;
    fs::path ledger_;
    std::string version_;
    std::map<std::string, Output> outputs_;
};

}  // namespace packager
