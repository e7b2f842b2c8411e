// Keeps the role header under the pop-ups that cover the windows it stands over, so that a pop-up's shade
// dims it and its shield keeps the header's buttons from the finger, as they do for the rest of the screen.
// The header is lent to the pop-up's parent, just beneath the pop-up, and comes back when no pop-up covers
// it. A pop-up whose shield leaves the header free leaves it where it is.
#pragma once

#include "Game/player/view/Zan_LayerRoleInfoHeader.h"

class HeaderCover {
public:
    /// The header stands in `home` at that z-order while nothing covers it.
    HeaderCover(Node& home, Zan_LayerRoleInfoHeader& header, int homeZOrder);
    ~HeaderCover() { header_.setOnExit({}); }
    HeaderCover(const HeaderCover&) = delete;
    HeaderCover& operator=(const HeaderCover&) = delete;

    /// A window has been pushed over another.
    void note(Zan_LayerWindow& popUp);
    /// Lays the header under the rearmost pop-up that covers it, or brings it home. Every frame.
    void follow();
    bool isLent() const { return header_.getParent() != &home_ || header_.getZOrder() != homeZOrder_; }

private:
    /// Whether a pop-up drawn here lies over the header: it stands under the header in `home`.
    bool liesUnderHeader(const Node& popUp) const;
    void layUnder(Zan_LayerWindow& popUp);
    void bringHome();
    /// Moves the header, which then stands where it stood on the screen.
    void move(Node& parent, int zOrder);

    Node& home_;
    Zan_LayerRoleInfoHeader& header_;
    int homeZOrder_;
    Point homePosition_;
    std::vector<Weak<Zan_LayerWindow>> popUps_;
    bool moving_ = false;
};
