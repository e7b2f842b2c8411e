// Keeps the bars that a window stands over the windows it shows (the main scene's role header, broadcast bar
// and command bar, the union frame's bar and broadcast bar) under the pop-ups that cover those windows, so
// that a pop-up's shade dims them and its shield keeps their buttons from the finger, as they do for the
// rest of the screen. A bar is lent to the pop-up's parent, just beneath the pop-up, and comes back when no
// pop-up covers it. A pop-up whose shield leaves a bar free leaves it where it is.
#pragma once

#include <functional>
#include <vector>

#include "Game/ui/view/Zan_LayerWindow.h"

class BarCover {
public:
    BarCover() = default;
    ~BarCover();
    BarCover(const BarCover&) = delete;
    BarCover& operator=(const BarCover&) = delete;

    /// A bar that stands where it is now while nothing covers it, in the order in which they are drawn.
    /// `middle` is the point of the screen that a pop-up must shield to cover it.
    void add(Node& bar, std::function<Point()> middle);
    /// A pop-up has been put over a window.
    void note(Node& popUp);
    /// Lays each bar under the rearmost pop-up that covers it, or brings it home. Every frame.
    void follow();
    bool isBar(const Node& node) const;

private:
    struct Bar {
        Ref<Node> node;
        Node* home = nullptr;
        int homeZOrder = 0;
        Point homePosition;
        std::function<Point()> middle;
        /// Tells of the bar leaving the scene, as it does with the window that it was lent to.
        Ref<Node> exitWatch;

        bool isLent() const { return node->getParent() != home || node->getZOrder() != homeZOrder; }
    };

    Node* rearmostOver(const Bar& bar) const;
    void layUnder(Bar& bar, Node& popUp);
    void bringHome(Bar& bar);
    /// Moves the bar, which then stands where it stood on the screen.
    void move(Bar& bar, Node& parent, int zOrder);

    std::vector<Bar> bars_;
    std::vector<Weak<Node>> popUps_;
    bool moving_ = false;
};
