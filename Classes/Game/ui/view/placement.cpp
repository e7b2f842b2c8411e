/*
 * Positions and resizes nodes by comparing their bounds, with world rectangles converted into the
 * space of the parent or frame before they are compared. Folding moves the neighbours first, then
 * resizes the frame, and flips the part's visibility last, since that flag is also the record of
 * whether the part is folded.
 */
#include "Game/ui/view/placement.h"

void addCentered(Node& holder, const Ref<Node>& node) {
    if (!node) return;
    node->removeFromParent(engine::Cleanup::no);
    // Adds the distance between the two middles, so the anchor drops out: a node whose bounds
    // centre on 30 in a holder 100 wide moves by 20.
    node->setPosition(node->getPosition() + holder.getContentSize().center() - node->getBounds().center());
    holder.addChild(node);
}

void fillHolder(Node& holder, const Ref<Node>& layer) {
    if (layer->getContentSize() != holder.getContentSize()) layer->setContentSize(holder.getContentSize());
    if (layer->getParent() == &holder) return;
    layer->removeFromParent(engine::Cleanup::no);
    holder.addChild(layer);
}

void scaleToWidthOf(Node& node, const Node& model) {
    const float width = node.getContentSize().width;
    if (width > 0) node.setScale(model.getContentSize().width / width);
}

namespace {

/// Moves what lies wholly above the height, in the frame's terms, and looks into what reaches across it.
void shiftAbove(const Node& frame, Node& node, const Node& part, float height, float shift) {
    for (Node* child : node.getChildren()) {
        if (child == &part) continue;
        const Rect bounds = child->getWorldBounds();
        const float bottom = frame.toLocal(bounds.origin).y;
        const float top = frame.toLocal({bounds.origin.x, bounds.origin.y + bounds.size.height}).y;
        // Half a unit of tolerance lets a node resting on the edge count as above. With a height
        // of 200, a bottom at 199.6 moves whole, while a child reaching from 150 to 260 stays and
        // has its own children looked through.
        if (bottom >= height - 0.5f) {
            child->setPositionY(child->getPosition().y + shift);
        } else if (top > height) {
            shiftAbove(frame, *child, part, height, shift);
        }
    }
}

}  // namespace

void foldAway(Node& frame, Node& part, bool folded) {
    // A visible part counts as unfolded, so repeating a call with the same flag ends here and the
    // shift is not applied twice.
    if (part.isVisible() != folded) return;
    const float room = part.getContentSize().height;
    const Rect bounds = part.getWorldBounds();
    const float partBottom = frame.toLocal(bounds.origin).y;
    // Folded, what stood above the part has come down to its bottom.
    shiftAbove(frame, frame, part, folded ? partBottom + room : partBottom, folded ? -room : room);
    const Size size = frame.getContentSize();
    const float change = folded ? -room : room;
    frame.setContentSize({size.width, size.height + change});
    // Keeps the middle still for any anchor: at 0.5 nothing moves, at 0 a frame that shrinks by 80
    // rises by 40.
    frame.setPositionY(frame.getPosition().y + change * (frame.getAnchor().y - 0.5f));
    part.setVisible(!folded);
}

void giveRoomTo(Node& below, Node& above) {
    above.setVisible(false);
    const float freed = above.getContentSize().height;
    const Size size = below.getContentSize();
    below.setContentSize({size.width, size.height + freed});
    // Holds the bottom edge in place: anchored at 0.5, a node that gains 60 moves up by 30.
    below.setPositionY(below.getPosition().y + freed * below.getAnchor().y);
}

void moveOnto(Node& node, const Node& other) {
    const Node* parent = node.getParent();
    if (!parent) return;
    const Point from = node.getWorldBounds().center();
    const Point shift = parent->toLocal(other.getWorldBounds().center()) - parent->toLocal(from);
    node.setPosition(node.getPosition() + shift);
}
