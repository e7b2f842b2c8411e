/*
 * Brings a folder up to date by comparing a fingerprint of each listed file's inputs with the one
 * the ledger kept from an earlier run. Files are first listed through add() and its variants,
 * which store the work as a callback; update() then removes, compares and runs the needed
 * callbacks in parallel. A job writes its file before it enters the fingerprint, so a failed file
 * is tried again next time.
 */
#include "tools/packager/OutputFolder.h"

#include <atomic>
#include <mutex>
#include <thread>

namespace packager {
namespace {

// Returns the errors, one a line.
std::string runInParallel(const std::vector<std::function<void()>>& jobs) {
    std::atomic<size_t> next = 0;
    std::mutex mutex;
    std::string errors;
    const auto work = [&] {
        for (size_t index; (index = next++) < jobs.size();) {
            try {
                jobs[index]();
            } catch (const std::exception& error) {
                const std::lock_guard lock(mutex);
                const std::string line = std::string(error.what()) + "\n";
                // Jobs that share a source line can fail with the same message, which is kept
                // once.
                if (errors.find(line) == std::string::npos) errors += line;
            }
        }
    };
    std::vector<std::thread> workers;
    // The calling thread works too, hence the 1. hardware_concurrency() may return 0, and then
    // that thread does everything alone.
    while (workers.size() + 1 < std::min<size_t>(jobs.size(), std::thread::hardware_concurrency())) {
        workers.emplace_back(work);
    }
    work();
    for (std::thread& worker : workers) worker.join();
    return trim(errors);
}

}  // namespace

std::string stampOf(const fs::path& file) {
    if (!fs::is_regular_file(file)) throw SourceError({file}, "cannot be read");
    return file.string() + " " + std::to_string(fs::file_size(file)) + " " +
           std::to_string(fs::last_write_time(file).time_since_epoch().count());
}

OutputFolder::OutputFolder(fs::path root, fs::path ledger, std::string version)
    : root_(std::move(root)), ledger_(std::move(ledger)), version_(std::move(version)) {}

void OutputFolder::add(const std::string& name, const Place& origin, std::string_view inputs, Maker make) {
    const fs::path path(name);
    // Names are joined to the root for writing and removing, so "../x" must not pass, nor
    // "a/../b", a second spelling of "b".
    if (path.is_absolute() || path.lexically_normal() != name || name.starts_with('.')) {
        throw SourceError(origin, "\"" + name + "\" is not a plain path inside the package");
    }
    const size_t hash = std::hash<std::string>()(version_ + std::string(inputs));
    const auto [entry, added] = outputs_.try_emplace(name, origin, std::to_string(hash), std::move(make));
    if (!added) throw SourceError(origin, name + " is already made by " + entry->second.origin.describe());
}

void OutputFolder::addBytes(const std::string& name, const Place& origin, const std::string& bytes) {
    add(name, origin, bytes, [bytes] { return bytes; });
}

void OutputFolder::addCopy(const std::string& name, const fs::path& source) {
    add(name, {source}, stampOf(source), [source] { return readFile(source); });
}

size_t OutputFolder::update() {
    // Must come before the ledger is rewritten, as the old one names the files to remove.
    removeUnlisted();
    Ledger before = readLedger();
    Ledger after;
    std::vector<std::function<void()>> jobs;
    for (const auto& [name, output] : outputs_) {
        // Entries are created here, on one thread; the jobs then assign to separate strings and
        // leave the map's structure alone. An empty string marks a file still to be made.
        std::string& made = after[name];
        if (before[name] == output.fingerprint && fs::exists(root_ / name)) {
            made = output.fingerprint;
            continue;
        }
        jobs.push_back([&] {
            writeFile(root_ / name, output.make());
            made = output.fingerprint;
        });
    }
    // Written first without the files about to change, so that an interrupted run misleads no later one.
    writeLedger(after);
    const std::string errors = runInParallel(jobs);
    // Done even after errors, so that the files which succeeded are not made again.
    if (!jobs.empty()) writeLedger(after);
    if (!errors.empty()) throw std::runtime_error(errors);
    return jobs.size();
}

OutputFolder::Ledger OutputFolder::readLedger() const {
    Ledger ledger;
    if (!fs::exists(ledger_)) return ledger;
    for (const Line& line : readLines(ledger_)) {
        // The line of an unfinished file starts with the blank. It yields an empty fingerprint,
        // while the name stays known to removeUnlisted().
        const size_t blank = line.text.find(' ');
        ledger[line.text.substr(blank + 1)] = line.text.substr(0, blank);
    }
    return ledger;
}

void OutputFolder::writeLedger(const Ledger& ledger) const {
    std::string text;
    for (const auto& [name, fingerprint] : ledger) text += fingerprint + " " + name + "\n";
    writeFile(ledger_, text);
}

// Goes by the ledger, so a folder named by mistake loses nothing that the packager did not put there.
void OutputFolder::removeUnlisted() const {
    for (const auto& [name, fingerprint] : readLedger()) {
        if (!outputs_.contains(name)) fs::remove(root_ / name);
    }
}

}  // namespace packager
