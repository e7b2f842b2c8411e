// Reads layout files (docs/layout-format.md) into nodes, and binds them to their owner.
#pragma once

#include <functional>
#include <string_view>

#include "engine/layout/Timelines.h"
#include "engine/scene/Node.h"

namespace engine {

/// Receives a layout's named nodes and supplies its handlers, while the file is read. A node made
/// for a `class` attribute that is a LayoutOwner owns what is inside it.
class LayoutOwner {
public:
    using Handler = std::function<void(Node* sender)>;

    /// The node is placed, tagged and has its children. Names come in the order of the file.
    virtual void assignMember(std::string_view /*name*/, Node* /*node*/) {}
    /// An empty handler leaves the control without an action.
    virtual Handler resolveSelector(std::string_view /*name*/) { return {}; }
    /// Everything under `root` has been bound.
    virtual void onNodeLoaded(Node* /*root*/) {}

protected:
    ~LayoutOwner() = default;
};

struct Layout {
    Ref<Node> root;
    Ref<Timelines> timelines;

    explicit operator bool() const { return root.get() != nullptr; }
};

/// A missing or faulty file gives an empty Layout and one error line, and binds nothing.
/// The root keeps its timelines alive.
Layout readLayout(std::string_view path, LayoutOwner* owner = nullptr);

/// Arranges a file whose rows, columns or grids close up again, as when code shows or hides one of their
/// members: for wrapped text without a height that code changed since. Any other file keeps its places.
void arrangeAgain(Node* root);

/// Files and the theme are parsed once; this makes the next read look at them again.
void dropLayoutCache();
/// Whether a kept file is compiled: its names numbered, its values read and its kinds found once. Only a
/// test that compares the two turns it off. Drops the cache.
void compileLayouts(bool compiled);
/// Forgets the files that were not read since the last call. Called when a window takes another's place,
/// it keeps the files of the window that came and lets go of those that only the windows before it read.
void dropUnusedLayouts();

/// Says what `<node class="name">` makes.
void registerLayoutClass(std::string_view name, std::function<Ref<Node>()> factory);
void unregisterLayoutClass(std::string_view name);

}  // namespace engine
