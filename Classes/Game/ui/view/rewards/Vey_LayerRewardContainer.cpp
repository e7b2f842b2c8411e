/*
 * Builds a node for each reward and lays the nodes out in a row of equal cells. The constructors
 * hand their nodes to lineUp, which takes the cell size from the first, adds them as children and
 * calls setContentSize, where the positions are worked out. Each later change of size places the
 * children anew.
 */
#include "Game/ui/view/rewards/Vey_LayerRewardContainer.h"

#include "Game/ui/view/rewards/RewardIcons.h"
#include "Game/ui/view/rewards/Vey_NodeRewardCard.h"
#include "engine/controls/ScrollView.h"

namespace {

using Tap = Vey_LayerRewardContainer::Tap;

Ref<Node> makeIcon(const RewardTempleteValue& reward, Tap tap) {
    Ref<Vey_NodeRewardItem> icon;
    if (reward.type == RewardKind::monster) {
        icon = make<Vey_NodeRewardGer>(reward.valueID, reward.number);
    } else {
        icon = make<Vey_NodeRewardItem>(reward.valueID, reward.number);
    }
    icon->setClickShowDetail(tap == Tap::opensDetail);
    return icon;
}

Ref<Node> makeIcon(const Vey_GerView& monster, Tap) {
    return make<Vey_NodeGerView>(monster);
}

}  // namespace

Vey_LayerRewardContainer::Vey_LayerRewardContainer(const std::vector<Entry>& rewards, Tap tap) {
    std::vector<Ref<Node>> icons;
    // The entry's type picks the makeIcon overload; the one for a monster view takes the tap
    // setting but does not use it.
    for (const Entry& entry : rewards)
        icons.push_back(std::visit([tap](const auto& reward) { return makeIcon(reward, tap); }, entry));
    lineUp(icons);
}

void Vey_LayerRewardContainer::lineUp(const std::vector<Ref<Node>>& nodes) {
    if (!nodes.empty()) cell_ = nodes.front()->getContentSize();
    for (const Ref<Node>& node : nodes) addChild(node);
    // Asking for a width of 0 yields the least width that holds the cells. The children have to be
    // added before this, as their number gives that width.
    setContentSize({0, cell_.height});
}

void Vey_LayerRewardContainer::setContentSize(Size size) {
    const float needed = static_cast<float>(getChildren().size()) * cell_.width;
    Layer::setContentSize({std::max(size.width, needed), size.height});
    // Three cells of 124 need 372; in a width of 500 the spare 128 is halved, so the first child
    // goes to 62 + 64 = 126.
    Point place = cell_.center() + Point{(getContentSize().width - needed) / 2, 0};
    for (const Ref<Node>& child : getChildren()) {
        child->setPosition(place);
        place.x += cell_.width;
    }
}

void Vey_LayerRewardContainer::scrollIn(Node& holder) {
    const auto view = make<ScrollView>(holder.getContentSize(), engine::ScrollDirection::horizontal);
    // A row shorter than the holder is centred in it, and a longer one keeps its full width to
    // scroll through.
    setContentSize(holder.getContentSize());
    view->setContainer(this);
    holder.removeAllChildren();
    holder.addChild(view);
}

Vey_LayerRewardCardContainer::Vey_LayerRewardCardContainer(
    const std::vector<Vey_RewardDataDetail>& products) {
    std::vector<Ref<Node>> cards;
    for (const Vey_RewardDataDetail& product : products) cards.push_back(make<Vey_NodeRewardCard>(product));
    lineUp(cards);
}
