/*
 * Draws the windows that hand out a chapter's rewards and rank its damage, fed from the shared
 * Zan_UnionChapterData instance. The reward window builds its grid once, in the constructor, and
 * onResetWnd later fills the boxes from the stored list. A tap on a box or on the extra reward
 * puts up a wait message and sends a request. The window's listener takes that message down when
 * the result comes and, after a box was opened, asks for the list again, whose arrival redraws the
 * window. The ranking window makes its rows from the stored damage lines.
 */
#include "Game/union/view/chapter/UnionChapterRewards.h"

#include "Common/text/Format.h"
#include "Game/items/view/ItemLooks.h"
#include "Game/items/view/openItemDetail.h"
#include "Game/monsters/view/MonsterLooks.h"
#include "Game/monsters/view/openGerDetail.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/NSGameHelperText.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "Game/union/data/Zan_UnionChapterData.h"
#include "engine/controls/Button.h"
#include "engine/controls/MenuItem.h"
#include "engine/controls/ScrollView.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace {

Zan_UnionChapterData& chapters() {
    return *Zan_UnionChapterData::getInstance();
}

// The state names what is still waiting, so extraWaiting means that the player has already had the
// box.
bool boxTaken(UnionChapterRewardState state) {
    return state == UnionChapterRewardState::extraWaiting || state == UnionChapterRewardState::bothTaken;
}

// The mirror of boxTaken: with boxWaiting the extra reward is gone and a box may still be chosen.
bool extraTaken(UnionChapterRewardState state) {
    return state == UnionChapterRewardState::boxWaiting || state == UnionChapterRewardState::bothTaken;
}

}  // namespace

// A box

Zan_NodeUnionChapterReward::Zan_NodeUnionChapterReward() {
    // The layout is loaded first because the members used below are bound from it. The content and
    // the opener's name then stay hidden until setObject brings an open box.
    loadLayout("ccbfiles/obj_union_chapter_reward_unit.ccbi");
    openLook_->setVisible(false);
    reward_->setVisible(false);
    roleName_->setVisible(false);
}

void Zan_NodeUnionChapterReward::bind(LayoutBinder& layout) {
    layout.member("m_pRewardNumTTF", number_);
    layout.member("m_pSize", size_);
    layout.member("m_pBoxImage", box_);
    layout.member("m_pBoxClosed", closedLook_);
    layout.member("m_pBoxOpen", openLook_);
    layout.member("m_pRoleName", roleName_);
    layout.member("m_pRewardIcon", icon_);
    layout.member("m_pRewardFrame", frame_);
    layout.member("m_pNodeReward", reward_);
    layout.button("onOpenClick", &Zan_NodeUnionChapterReward::onOpenClick);
    layout.button("onIconClick", &Zan_NodeUnionChapterReward::onIconClick);
}

void Zan_NodeUnionChapterReward::setObject(const family_instance_reward& box) {
    index_ = box.rewarsIndex;
    closedLook_->setVisible(!box.isopen);
    openLook_->setVisible(box.isopen);
    reward_->setVisible(box.isopen);
    roleName_->setVisible(box.isopen);
    if (!box.isopen) return;
    // The content is looked up by index, since the box passed in is used just for its state and
    // its opener. If nothing is found, icon and number stay as they were, while the opener's name
    // is still written.
    if (const std::optional<RewardTempleteValue> content = chapters().getRewardByIndex(index_)) {
        const NSGameHelper::IconWidgets icon{.picture = icon_, .frame = frame_};
        if (content->type == RewardKind::monster)
            NSGameHelper::setMonsterIconDetailByTid(content->valueID, 0, icon);
        if (content->type == RewardKind::item)
            NSGameHelper::setItemIconDetailByTid(content->valueID, 0, icon);
        number_->setText(shown::count(content->number));
    }
    roleName_->setText(box.roleName);
}

void Zan_NodeUnionChapterReward::onOpenClick() {
    // Two cases are answered here without a request: the player has already had a box, or the
    // stored list shows this one as open. The list is read at the tap, not remembered from the
    // last redraw. A box that the list does not hold is still asked for, so the server decides.
    if (boxTaken(chapters().getWinReward()))
        return Zan_Message::showMessage("您本关的宝箱已经领取了,不能再领了");
    const family_instance_reward* box = chapters().getRewardStatusByIndex(index_);
    if (box && box->isopen) return Zan_Message::showMessage("该宝箱已经打开，请选择其他的宝箱吧!");
    Zan_Message::showWait();
    chapters().cs_familyfight_instance_get_reward(index_);
}

void Zan_NodeUnionChapterReward::onIconClick() {
    const std::optional<RewardTempleteValue> content = chapters().getRewardByIndex(index_);
    // Without known content there is nothing to open, and a reward that is neither monster nor
    // item has no detail window here.
    if (!content) return;
    if (content->type == RewardKind::monster) openGerDetailByType(content->valueID);
    if (content->type == RewardKind::item) openItemDetailByType(content->valueID);
}

// The boxes

Zan_LayerUnionChapterReward::Zan_LayerUnionChapterReward() {
    loadLayout("ccbfiles/gui_union_chapter_reward.ccbi");
    view_ = make<ScrollView>(container_->getContentSize(), engine::ScrollDirection::vertical);
    container_->addChild(view_);
    // The number of boxes is fixed by the list as it stands now; later replies refill the boxes
    // but add none.
    const std::vector<family_instance_reward> boxes = chapters().getWinRewardArray();
    // Rounds up so that a partly filled last row gets its height: 9 boxes in 4 columns give (9 +
    // 3) / 4 = 3 rows.
    const auto rows = (boxes.size() + columns - 1) / columns;
    Size cell;
    for (size_t k = 0; k < boxes.size(); ++k) {
        auto box = make<Zan_NodeUnionChapterReward>();
        cell = box->getNodeSize();
        // Box 6 goes to row 6 / 4 = 1 and column 6 % 4 = 2. The division is done in whole numbers
        // before the conversion to float; otherwise the row would be 1.5.
        const size_t wholeRows = k / columns;
        const auto row = static_cast<float>(wholeRows);
        const auto column = static_cast<float>(k % columns);
        view_->getContainer()->addChild(box, {}, static_cast<int>(k));
        box->setPosition({column * cell.width, row * cell.height});
        boxes_.push_back(box);
    }
    view_->getContainer()->setContentSize(
        {container_->getContentSize().width, static_cast<float>(rows) * cell.height});
    // The scroll position depends on the content's height, so this follows setContentSize.
    view_->scrollToTop();
    redrawOn({FamilyfightInstanceRewardInfoReply::id});
    // The same result answers a box and the extra reward. showExtraTaken runs whatever the result,
    // because it goes by the stored state and not by the reply.
    listen<FamilyfightInstanceGetRewardResult>([this](const FamilyfightInstanceGetRewardResult& reply) {
        Zan_Message::removeALLMessage();
        showExtraTaken();
        // The taken record names only the box just opened; the others may have been opened meanwhile by other
        // members, so the whole list is asked for again, and the box opens when it comes.
        if (reply.result == 1 && reply.taken.rewarsIndex != family_instance_reward::extraIndex)
            chapters().cs_familyfight_instance_reward_info();
    });
}

void Zan_LayerUnionChapterReward::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", container_);
    layout.member("m_pExrewardTTF", extraNumber_);
    layout.member("m_pExrewardIcon", extraIcon_);
    layout.member("m_pGetButton", getButton_);
    layout.button("onCloseClick", [this] { popLayer(Reset::no); });
    layout.button("onRankClicked",
                  [this] { pushLayer(make<Vey_LayerUnionChapterDamageRank>(), Push::onTop); });
    layout.button("onExrewardClick", &Zan_LayerUnionChapterReward::onExrewardClick);
}

Zan_NodeUnionChapterReward* Zan_LayerUnionChapterReward::getBox(int index) const {
    return index >= 0 && index < std::ssize(boxes_) ? boxes_[static_cast<size_t>(index)].get() : nullptr;
}

void Zan_LayerUnionChapterReward::onResetWnd() {
    const std::vector<family_instance_reward> boxes = chapters().getWinRewardArray();
    // Boxes and list are paired by position, and the shorter one sets the end, since the list may
    // have changed its length after the grid was built.
    for (size_t k = 0; k < boxes.size() && k < boxes_.size(); ++k) boxes_[k]->setObject(boxes[k]);
    const RewardValues extra = chapters().getExreward().convert2TemplateValueArray();
    // Just the first value of the extra reward is shown; an empty reward leaves the icon and
    // number untouched.
    if (!extra.empty()) {
        extraNumber_->setText(shown::count(extra.front().number));
        const NSGameHelper::IconWidgets icon{.picture = extraIcon_};
        if (extra.front().type == RewardKind::monster)
            NSGameHelper::setMonsterIconDetailByTid(extra.front().valueID, 0, icon);
        if (extra.front().type == RewardKind::item)
            NSGameHelper::setItemIconDetailByTid(extra.front().valueID, 0, icon);
    }
    showExtraTaken();
}

// Works in one direction: once the extra reward is taken the button is disabled and retitled, and
// nothing in this window enables it again. Calling it repeatedly does no harm.
void Zan_LayerUnionChapterReward::showExtraTaken() {
    if (!extraTaken(chapters().getWinReward())) return;
    getButton_->setEnabled(false);
    NSGameHelper::setControlButtonTitleAllState(getButton_, "已领取");
}

void Zan_LayerUnionChapterReward::onExrewardClick() {
    Zan_Message::showWait();
    // The extra reward has no box in the grid, so it is asked for with a reserved index through
    // the request that opens boxes.
    chapters().cs_familyfight_instance_get_reward(family_instance_reward::extraIndex);
}

// The ranking

Zan_NodeUnionChapterDamageRank::Zan_NodeUnionChapterDamageRank(instance_damage_info line, int rank)
    : line_(std::move(line)), rank_(rank) {
    loadLayout("ccbfiles/obj_union_chapter_rank_unit.ccbi");
}

void Zan_NodeUnionChapterDamageRank::bind(LayoutBinder& layout) {
    layout.member("m_pSize", size_);
    layout.member("m_pNum", number_);
    layout.member("m_pName", name_);
    layout.member("m_pDamageScore", damage_);
    layout.member("m_pKillNum", kills_);
}

void Zan_NodeUnionChapterDamageRank::onResetWnd() {
    name_->setText(line_.roleName);
    damage_->setText(shown::amount(line_.damage));
    kills_->setText(shown::count(line_.killNum));
    number_->setText(shown::count(rank_));
}

Vey_LayerUnionChapterDamageRank::Vey_LayerUnionChapterDamageRank() {
    loadLayout("ccbfiles/gui_union_chapter_rank.ccbi");
}

void Vey_LayerUnionChapterDamageRank::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", container_);
    layout.button("onRankCloseClick", [this] { popLayer(Reset::no); });
}

void Vey_LayerUnionChapterDamageRank::onResetWnd() {
    // In the server's order, which is the ranking's.
    const std::vector<instance_damage_info> lines = chapters().getDamageArray();
    list_.show(container_, lines.size(), [lines](int index) -> Ref<Node> {
        return make<Zan_NodeUnionChapterDamageRank>(lines[static_cast<size_t>(index)], index + 1);
    });
}
