// The game against the sandbox, in a data folder of its own.
#pragma once

#include "desktop/headless/Folders.h"
#include "desktop/journey/Steps.h"

namespace bench {

class Playing {
public:
    desktop::Journey& journey() { return journey_; }
    void step(std::string_view line) { runStep(journey_, desktop::Line(line)); }

private:
    desktop::TemporaryFolder data_;
    [[maybe_unused]] bool mounted_ = desktop::mountFolders(LARKVANE_PACKAGE, data_.path());
    desktop::Journey journey_{{}, nullptr};
};

}  // namespace bench
