/*
 * Lays out reward icons in cells and fits the board to them. The layout's nodes must be bound
 * first; showing then counts the rows, resizes the area and the board, and either hands the cells
 * to a scrolling list or places them by hand. Both ways build their cells with the same function,
 * so an icon looks alike in each.
 */
#include "Game/rewards/view/RewardGrid.h"

#include "Game/items/view/Zan_NodeItem.h"
#include "Game/monsters/view/Zan_NodeGer.h"

namespace {

/// An icon and the name that hangs under it.
constexpr Size cellSize{120, 140};
constexpr float nameHeight = 28;

template <class Icon>
Ref<Node> named(const Ref<Icon>& icon) {
    // An icon can be null here, and then the null is passed on.
    if (icon) icon->setNameVisible(true);
    return icon;
}

Ref<Node> makeCell(const RankedReward& reward) {
    const auto cell = make<Node>();
    cell->setContentSize(cellSize);
    // A reward without an icon still gets its empty cell, so the others keep their places. The
    // icon sits half a name's height, 14, above the middle, which leaves room for the name below.
    if (Node* icon = cell->addChild(makeRewardIcon(reward)))
        icon->setPosition(cellSize.center() + Point{0, nameHeight / 2});
    return cell;
}

}  // namespace

Ref<Node> makeRewardIcon(const RankedReward& reward) {
    switch (reward.type) {
        case RewardKind::item:
            return named(Zan_NodeItem::create(reward.valueID, reward.number, reward.rank, reward.level));
        case RewardKind::monster:
            return named(
                Zan_NodeGer::createwithname(reward.valueID, reward.number, reward.level, reward.rank));
        default: logUnknownReward(reward); return nullptr;
    }
}

void logUnknownReward(const RewardTempleteValue& reward) {
    logInfo("unkown type: {}, typeId: {}", static_cast<int>(reward.type), reward.valueID);
}

void RewardGrid::bind(LayoutBinder& layout) {
    layout.member("m_pNodeScroll", area_);
    layout.member("sprite", board_);
    layout.member("head", head_);
    layout.member("foot", foot_);
}

void RewardGrid::show(const RankedRewards& rewards) {
    if (rewards.empty()) return logInfo("the size of multiBoxArray is null");
    logInfo("the length of RewardTemplete array is {}", rewards.size());
    // Rounds up: 9 rewards give (9 + 3) / 4 = 3 rows, and 8 give 2.
    const int rows = (static_cast<int>(rewards.size()) + columns - 1) / columns;
    // The growth is measured from the layout's own height and is negative when the rows need less,
    // which shrinks the board. It must come before the placing, which counts down from the area's
    // new top.
    growBy(static_cast<float>(std::min(rows, visibleRows)) * cellSize.height -
           area_->getContentSize().height);
    if (rows > visibleRows) {
        list_.show(area_, cellSize, rewards, makeCell);
    } else {
        placeCentered(rewards);
    }
}

void RewardGrid::growBy(float height) {
    for (Node* part : {area_.get(), board_.get()})
        part->setContentSize({part->getContentSize().width, part->getContentSize().height + height});
    // Half up for the head and half down for the foot widens the distance between them by the
    // whole growth.
    head_->setPositionY(head_->getPosition().y + height / 2);
    foot_->setPositionY(foot_->getPosition().y - height / 2);
}

void RewardGrid::placeCentered(const RankedRewards& rewards) {
    const Size area = area_->getContentSize();
    // Four columns have five gaps, counting both edges: an area 580 wide leaves (580 - 480) / 5 =
    // 20 for each.
    const float gap = (area.width - columns * cellSize.width) / (columns + 1);
    const float step = cellSize.width + gap;
    const int count = static_cast<int>(rewards.size());
    for (int index = 0; index < count; ++index) {
        const int row = index / columns;
        const int inRow = std::min(columns, count - row * columns);
        // A row has one gap fewer than it has steps, hence the added gap. In that area a full row
        // starts at (580 - 560 + 20) / 2 = 20, and a single icon at 230, which puts its middle at
        // 290.
        const float left = (area.width - static_cast<float>(inRow) * step + gap) / 2;
        area_->addChild(makeCell(rewards[static_cast<size_t>(index)]))
            ->setPosition({left + static_cast<float>(index % columns) * step,
                           area.height - static_cast<float>(row + 1) * cellSize.height});
    }
}
