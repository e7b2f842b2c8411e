/*
 * Reads a layout with a resolver in the place of its owner, so that the layout's own requests show
 * what a window over it must bind. resolve passes the resolver to engine::readLayout, and the
 * calls to assignMember and resolveSelector fill window_ in the order they come. Nodes are only
 * tested for their class and never kept; names and kinds alone leave with window_.
 */
#include "Common/CodeHelper/CcbWindowResolver.h"

#include "Common/Engine.h"
#include "Common/Lookup.h"
#include "engine/controls/Button.h"
#include "engine/controls/EditBox.h"
#include "engine/controls/Menu.h"
#include "engine/controls/MenuItem.h"
#include "engine/controls/ScrollView.h"
#include "engine/controls/Switch.h"
#include "engine/nodes/ColorLayer.h"
#include "engine/nodes/DigitLabel.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/NinePatch.h"
#include "engine/nodes/Particles.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"

namespace {

// Also true for classes derived from T, which is why the order of nodeKinds decides the answer.
template <class T>
bool isA(Node* node) {
    return dynamic_cast<T*>(node) != nullptr;
}

struct NodeKind {
    std::string_view name;
    std::string_view header;
    bool (*fits)(Node*);
};

/// The most specific first; the last fits every node.
constexpr NodeKind nodeKinds[] = {
    {"Button", "engine/controls/Button.h", isA<Button>},
    {"MenuItem", "engine/controls/MenuItem.h", isA<MenuItem>},
    {"engine::Switch", "engine/controls/Switch.h", isA<engine::Switch>},
    {"EditBox", "engine/controls/EditBox.h", isA<EditBox>},
    {"ScrollView", "engine/controls/ScrollView.h", isA<ScrollView>},
    {"Menu", "engine/controls/Menu.h", isA<Menu>},
    {"Label", "engine/nodes/Label.h", isA<Label>},
    {"engine::DigitLabel", "engine/nodes/DigitLabel.h", isA<engine::DigitLabel>},
    {"ProgressTimer", "engine/nodes/ProgressTimer.h", isA<ProgressTimer>},
    {"engine::Particles", "engine/nodes/Particles.h", isA<engine::Particles>},
    {"NinePatch", "engine/nodes/NinePatch.h", isA<NinePatch>},
    {"Sprite", "engine/nodes/Sprite.h", isA<Sprite>},
    {"ColorLayer", "engine/nodes/ColorLayer.h", isA<ColorLayer>},
    {"Node", "engine/scene/Node.h", isA<Node>},
};

}  // namespace

std::optional<CcbWindowClass> CcbWindowResolver::resolve(std::string_view fileName) {
    CcbWindowResolver resolver;
    resolver.window_.layoutFile = "ccbfiles/" + std::string(fileName);
    if (!engine::readLayout(resolver.window_.layoutFile, &resolver)) return std::nullopt;
    return std::move(resolver.window_);
}

// A name met again keeps the kind of its first node, so the generated class declares one field for
// it.
void CcbWindowResolver::assignMember(std::string_view name, Node* node) {
    // The window base binds the guide's anchors by itself.
    if (name == "tutorial" || findBy(window_.members, &CcbAssignedMember::name, name)) return;
    // The Node row ends the search for any non-null node, so the result is dereferenced without a
    // check.
    const NodeKind& kind = *findIf(nodeKinds, [node](const NodeKind& each) { return each.fits(node); });
    window_.members.push_back({std::string(name), kind.name, kind.header});
}

// The empty handler is enough, as the name is all that is wanted here.
engine::LayoutOwner::Handler CcbWindowResolver::resolveSelector(std::string_view name) {
    if (!contains(window_.selectors, name)) window_.selectors.emplace_back(name);
    return {};
}
