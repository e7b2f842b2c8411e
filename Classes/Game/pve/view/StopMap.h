// A scrolling map of ten stops joined by dotted paths, as a chapter and a bounty dungeon have. Stops and
// paths count from 0, and path n leads from stop n to the next.
#pragma once

#include "Game/ui/view/LayoutBinder.h"
#include "engine/controls/ScrollView.h"

class StopMap {
public:
    static constexpr int stopCount = 10;

    /// Something that stands at a stop, and the picture of it that fades in when the stop is reached.
    struct Figure {
        Node* node;
        Node* picture;
    };

    void bind(LayoutBinder& layout);
    /// Replaces the area's content by the map that `readMap` has the window read, with every path hidden.
    void show(Node& area, const std::function<Ref<Node>()>& readMap);
    void setBounces(bool bounces) { view_->setBounces(bounces); }

    void place(int stop, const Ref<Node>& cell);
    /// Shows the path that leads to the stop, at once.
    void showPathTo(int stop);
    /// Scrolls to the stop that is next to be won. If its path is new, it lights up dot by dot.
    void advanceTo(int stop, std::initializer_list<Figure> figures);

private:
    using Path = std::array<Member<Node>, 5>;

    static void reveal(const Path& path, std::initializer_list<Figure> figures);

    Ref<engine::ScrollView> view_;
    std::array<Member<Node>, stopCount> stops_;
    /// A map may leave out a path's last dots.
    std::array<Path, stopCount - 1> paths_;
    int reached_ = 0;
};

/// The picture of a menu item that has only one; changing it keeps the size that the layout gave.
Sprite* pictureOf(const MenuItem& item);
