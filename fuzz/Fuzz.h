// The fuzz targets. Each takes any bytes, and only a crash, a hang or a leak counts as a finding.
#pragma once

#include <span>
#include <string_view>

#include "desktop/headless/Folders.h"
#include "desktop/journey/Journey.h"

namespace fuzz {

using Input = std::string_view;

/// A newly installed app with its sandbox, not yet started.
class Install {
public:
    desktop::Journey& journey() { return journey_; }
    void runFrames(int count);
    /// Lets go of what the journey noted of an input, for an install that serves the next.
    void endInput();

private:
    struct Folder : desktop::TemporaryFolder {
        Folder() { desktop::mountFolders(desktop::builtPackage(), path()); }
    };

    Folder folder_;
    desktop::Journey journey_{{}, nullptr};
};

/// An install that serves many inputs, since making one takes far longer than most of them do. A finding
/// may therefore need the inputs before it. `start` runs on each new one.
Install& sharedInstall(const std::function<void(Install&)>& start = [](Install&) {});
void endSharedInstall();

// The game server.
void session(Input input);
void frames(Input input);
void stream(Input input);

// The HTTP services.
void http(Input input);
void versions(Input input);
void reslist(Input input);
void sdklogin(Input input);

// Files and texts.
void tables(Input input);
void layouts(Input input);
void richtext(Input input);
void typed(Input input);

// The game's own files, and the package's that a download replaces.
void account(Input input);
void chats(Input input);
void pictures(Input input);
void language(Input input);
void settings(Input input);
void pngs(Input input);
void fonts(Input input);

}  // namespace fuzz
