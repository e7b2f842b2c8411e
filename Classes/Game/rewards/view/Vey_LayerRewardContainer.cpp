/*
 * Shows a row of equally wide icons in a holder, building each through a function that takes its
 * index. The first icon is built at once to measure the cell. If all of them fit, they are placed
 * centred inside this layer; otherwise this layer stays hidden and its list builds icons on
 * demand.
 */
#include "Game/rewards/view/Vey_LayerRewardContainer.h"

#include "Game/rewards/view/RewardIcons.h"
#include "Game/rewards/view/Vey_NodeRewardCard.h"
#include "engine/controls/ScrollView.h"

namespace {

using Tap = Vey_LayerRewardContainer::Tap;

Ref<Node> makeIcon(const RewardTempleteValue& reward, Tap tap) {
    Ref<Vey_NodeRewardItem> icon;
    if (reward.type == RewardKind::monster) {
        icon = make<Vey_NodeRewardGer>(reward.valueID, reward.number);
    } else {
        // Every kind but a monster is drawn as an item, with its valueID taken as the item's ID.
        icon = make<Vey_NodeRewardItem>(reward.valueID, reward.number);
    }
    icon->setClickShowDetail(tap == Tap::opensDetail);
    return icon;
}

// The tap choice is ignored for these; the parameter is there so that the visitor can call both
// overloads alike.
Ref<Node> makeIcon(const Vey_GerView& monster, Tap) {
    return make<Vey_NodeGerView>(monster);
}

}  // namespace

Vey_LayerRewardContainer::Vey_LayerRewardContainer(std::vector<Entry> rewards, Tap tap)
    : Vey_LayerRewardContainer(rewards.size(), [rewards = std::move(rewards), tap](size_t index) {
          return std::visit([tap](const auto& reward) { return makeIcon(reward, tap); }, rewards[index]);
      }) {}

Vey_LayerRewardContainer::Vey_LayerRewardContainer(size_t count, MakeIcon makeIcon)
    : count_(count), makeIcon_(std::move(makeIcon)) {}

void Vey_LayerRewardContainer::scrollIn(Node& holder) {
    holder.removeAllChildren();
    // An empty row has a cell of zero size, needs no width, and ends up as an empty view.
    const Ref<Node> first = count_ > 0 ? makeIcon_(0) : nullptr;
    const Size cell = first ? first->getContentSize() : Size{};
    const Size room = holder.getContentSize();
    const float needed = static_cast<float>(count_) * cell.width;
    // With cells 124 wide and room for 600, five need 620 and scroll, while four need 496 and are
    // centred.
    if (needed > room.width) {
        // This row lives as long as the list that it fills.
        setVisible(false);
        holder.addChild(Ref<Node>(this));
        // The list's function captures this row, and the list is its member, so the row has to
        // stay in the holder even though it is hidden.
        list_.show(&holder, cell, count_,
                   [this](int index) { return makeIcon_(static_cast<size_t>(index)); });
        return;
    }
    setContentSize(room);
    // Icons are placed by their middles: in the example above the first stands at 62 + (600 - 496)
    // / 2 = 114.
    Point place = cell.center() + Point{(room.width - needed) / 2, 0};
    for (size_t index = 0; index < count_; ++index) {
        // The icon made for measuring is used again instead of being built twice.
        const Ref<Node> icon = index == 0 ? first : makeIcon_(index);
        icon->setPosition(place);
        addChild(icon);
        place.x += cell.width;
    }
    const auto view = make<ScrollView>(room, engine::ScrollDirection::horizontal);
    view->setContainer(this);
    holder.addChild(view);
}

Vey_LayerRewardCardContainer::Vey_LayerRewardCardContainer(std::vector<Vey_RewardDataDetail> products)
    : Vey_LayerRewardContainer(products.size(), [products = std::move(products)](size_t index) -> Ref<Node> {
          return make<Vey_NodeRewardCard>(products[index]);
      }) {}
