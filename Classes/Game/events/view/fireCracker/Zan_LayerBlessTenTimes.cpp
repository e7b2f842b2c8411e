/*
 * Plays the results of several prayers as rows that fly one by one into a scrolling list.
 * Zan_NodeBlessOnce fills one row, and Zan_LayerBlessTenTimes places the rows and times their
 * flights. A row's tag is its place counted from the bottom, so tag 0 is the last result; it sets
 * the row's height in the list and its delay, and tells onLanded how many rows are in. The list
 * scrolls along with the landings, and the OK button appears after the last one.
 */
#include "Game/events/view/fireCracker/Zan_LayerBlessTenTimes.h"

#include "Common/text/Format.h"
#include "Game/ui/data/NSGameHelperText.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "engine/actions/Actions.h"
#include "engine/controls/Button.h"
#include "engine/controls/ScrollView.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace {

namespace act = engine::actions;

// Shorter than the flight, so the next row sets off 0.2 seconds before the one ahead of it has
// landed.
constexpr float landingPause = 0.5f;
constexpr float flightSeconds = 0.7f;

}  // namespace

Zan_NodeBlessOnce::Zan_NodeBlessOnce() {
    loadLayout("ccbfiles/obj_reward_fire.ccbi");
}

void Zan_NodeBlessOnce::bind(LayoutBinder& layout) {
    layout.member("bless_times", blessTimes_);
    layout.member("size", size_);
    layout.members("node{}_root", roots_);
    layout.members("node{}", icons_);
    layout.members("suipian{}", pieces_);
    layout.members("text{}", texts_);
}

Size Zan_NodeBlessOnce::getNodeSize() const {
    return size_->getContentSize();
}

void Zan_NodeBlessOnce::setRewardData(const Zan_RewardData& reward, int number) {
    number_ = number;
    blessTimes_->setText(std::string("第") + shown::count(number) + "次祈福");
    const std::vector<p_items> rows = reward.getAllItemsDetail();
    for (size_t slot = 0; slot < slots; ++slot) {
        // Slots without an item are hidden, and items after the fourth are not shown.
        roots_[slot]->setVisible(slot < rows.size());
        if (slot >= rows.size()) continue;
        const p_items& row = rows[slot];
        if (const auto frame = NSGameHelper::createSpriteFrame(row.icon)) {
            Node& holder = *icons_[slot];
            // Clears the earlier picture, so a row filled twice does not show two.
            holder.removeAllChildren();
            const auto picture = make<Sprite>(frame);
            // Fits the picture to the holder's width: 160 wide in a holder of 80 gives 0.5. The
            // lower bound of 1 avoids a division by zero.
            picture->setScale(holder.getContentSize().width / std::max(1.f, picture->getContentSize().width));
            picture->setPosition(holder.getContentSize().center());
            holder.addChild(picture);
            pieces_[slot]->setVisible(row.isPiece);
        }
        // Amounts read as the header and the gains lists write them: 20000 is 2万.
        texts_[slot]->setText(format("%s*%s", row.name, NSGameHelper::FormatNumber(row.count)));
    }
}

Zan_LayerBlessTenTimes::Zan_LayerBlessTenTimes() {
    loadLayout("ccbfiles/gui_reward_ten4.ccbi");
    view_ = make<ScrollView>(scrollHolder_->getContentSize(), engine::ScrollDirection::vertical);
    scrollHolder_->addChild(view_);
    ok_->setVisible(false);
}

void Zan_LayerBlessTenTimes::bind(LayoutBinder& layout) {
    layout.member("node_scrollview", scrollHolder_);
    layout.member("NodeClickOk", ok_);
    layout.button("onOverClick", [this] { popLayer(Reset::yes); });
}

// Result 1 lands first, at the top; each later one half a second after, below it.
void Zan_LayerBlessTenTimes::setRewardContainer(std::vector<Zan_RewardData> rewards) {
    rewards_ = std::move(rewards);
    const int count = static_cast<int>(rewards_.size());
    // A spare row is built just to be measured, as the container needs its full height before the
    // real rows exist.
    rowHeight_ = make<Zan_NodeBlessOnce>()->getNodeSize().height;
    const float width = scrollHolder_->getContentSize().width;
    const auto container = make<Node>();
    container->setContentSize({width, rowHeight_ * static_cast<float>(count)});
    for (int number = count; number >= 1; --number) {
        const auto row = make<Zan_NodeBlessOnce>();
        row->setRewardData(rewards_[static_cast<size_t>(number - 1)], number);
        // With ten results, number 10 gets tag 0, a centre half a row above the bottom and a delay
        // of 4.5 seconds. Number 1 gets tag 9, a centre at 9.5 rows and no delay.
        const int tag = count - number;
        row->setTag(tag);
        row->setVisible(false);
        const Point rowCentre{width / 2, (static_cast<float>(tag) + 0.5f) * rowHeight_};
        const Point start{width / 2, -2 * rowHeight_};
        // The distance from the middle of the row's bounds to its position. Added to both ends of
        // the flight, it makes the row's middle, not its anchor, follow the path.
        const Point shift = row->getPosition() - row->getBounds().center();
        row->setPosition(start + shift);
        row->runAction(act::sequence(act::delay(static_cast<float>(count - 1 - tag) * landingPause),
                                     act::show(), act::moveTo(flightSeconds, rowCentre + shift),
                                     act::call(guarded(this, [this, tag] { onLanded(tag); }))));
        container->addChild(row);
    }
    view_->setContainer(container);
    view_->scrollToTop();
    // Read after the container is set and scrolled to the top, since onLanded counts its steps
    // from this value.
    offset_ = view_->getOffset().y;
}

// The newest row stays in sight, unless the player holds the list.
void Zan_LayerBlessTenTimes::onLanded(int tag) {
    const int count = static_cast<int>(rewards_.size());
    // count - tag is the number of rows landed. With rows of 100 in a view of 350 the first three
    // cause no scrolling, and the fourth, at 400, does.
    if (!view_->isDragging() &&
        static_cast<float>(count - tag) * rowHeight_ > view_->getContentSize().height) {
        // Steps from the stored offset, not from the present one, so the first landing after a
        // drag takes the list back to the stored course. Landings during a drag add no step.
        offset_ += rowHeight_;
        view_->setOffset(view_->clampOffset({view_->getOffset().x, offset_}));
    }
    // The last row to land is the last result, however many came.
    if (tag == 0) ok_->setVisible(true);
}
