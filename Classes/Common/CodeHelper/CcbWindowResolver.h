// Stands in as a layout's owner, and notes every member and selector that the file asks for.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/layout/Layout.h"

struct CcbAssignedMember {
    std::string name;
    /// The node's class, "Label", and the header that declares it.
    std::string_view kind;
    std::string_view header;
};

/// What a window over one layout has to bind, in the order of the file and its nested files.
struct CcbWindowClass {
    std::string layoutFile;
    std::vector<CcbAssignedMember> members;
    std::vector<std::string> selectors;
};

class CcbWindowResolver final : private engine::LayoutOwner {
public:
    /// The name is that of a file under "ccbfiles/". None when it cannot be read.
    static std::optional<CcbWindowClass> resolve(std::string_view fileName);

private:
    void assignMember(std::string_view name, engine::Node* node) override;
    Handler resolveSelector(std::string_view name) override;

    CcbWindowClass window_;
};
