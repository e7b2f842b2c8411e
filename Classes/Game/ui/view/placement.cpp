#include "Game/ui/view/placement.h"

void addCentered(Node& holder, const Ref<Node>& node) {
    if (!node) return;
    node->removeFromParent(engine::Cleanup::no);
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

void giveRoomTo(Node& below, Node& above) {
    above.setVisible(false);
    const float freed = above.getContentSize().height;
    const Size size = below.getContentSize();
    below.setContentSize({size.width, size.height + freed});
    below.setPositionY(below.getPosition().y + freed * below.getAnchor().y);
}

void moveOnto(Node& node, const Node& other) {
    const Node* parent = node.getParent();
    if (!parent) return;
    const Point from = node.getWorldBounds().center();
    const Point shift = parent->toLocal(other.getWorldBounds().center()) - parent->toLocal(from);
    node.setPosition(node.getPosition() + shift);
}
