// The arrangement of a file whose rows or columns close up around the members that code hides: kept by
// the file's root, it arranges the file again whenever one of those members is shown or hidden.
#pragma once

#include <memory>

#include "engine/layout/Box.h"
#include "engine/layout/Timelines.h"

namespace engine::layout {

class KeptArrangement : public Object {
public:
    /// Whether a box of the tree closes up.
    static bool isWanted(const Box& root);
    /// Keeps the arranged tree, which must have been assembled into nodes, and hands its root node the
    /// result; the file's elements stay alive with it. The root node's timelines are taken along.
    static KeptArrangement& keep(std::shared_ptr<const Element> file, Box root, Size window);
    /// The root node of a file kept so, if it is one.
    static KeptArrangement* of(const Node* root);

    Box& root() { return root_; }
    Timelines* timelines() const { return timelines_.get(); }
    /// Once the owner has been told of the nodes: the tree lets go of the root node, which keeps it.
    void letGoOfRoot();

    /// Arranges the whole file again, and moves and resizes only what that changed. A node that code moved
    /// keeps its nudge.
    void rearrange();

    KeptArrangement(std::shared_ptr<const Element> file, Box root, Size window);

private:
    void watchClosingBoxes(Box& box);

    std::shared_ptr<const Element> file_;
    Box root_;
    Node* rootNode_;
    Size window_;
    Ref<Timelines> timelines_;
    bool arranging_ = false;
};

}  // namespace engine::layout
