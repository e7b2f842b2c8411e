/*
 * Draws one donor's row and loads its drawer on demand. A tap on a closed row marks it open,
 * starts a wait and asks the union manager for the detail; the reply leads through onDetail to
 * openDrawer, which reads the stored detail, fills the labels and shows the drawer. The open flag
 * and the wait together decide the drawer's height, so both must be settled before the list window
 * is told to move its rows.
 */
#include "Game/union/view/donation/Vey_NodeUnionTechnologyDonate.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/player/view/RoleLooks.h"
#include "Game/rewards/view/ranks/Vey_RankRewardUnit.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "Game/union/data/Zan_UnionManager.h"
#include "Game/union/view/donation/Vey_LayerUnionTechnologyDonate.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/NinePatch.h"
#include "engine/nodes/Sprite.h"

namespace {

/// The stars of the first label of each row.
constexpr int lowestStarShown = 2;

std::string_view titleTextOf(UnionTitle title) {
    switch (title) {
        case UnionTitle::leader: return "50000055";
        case UnionTitle::deputy: return "50000056";
        case UnionTitle::member: return "50000057";
    }
    // A value outside the three titles ends here, and onResetWnd then leaves the title label as it
    // was.
    return {};
}

}  // namespace

Vey_NodeUnionTechnologyDonate::Vey_NodeUnionTechnologyDonate(Vey_FamilyDonateInfo member, int rank)
    : member_(std::move(member)), rank_(rank) {
    loadLayout("ccbfiles/obj_union_donate.ccbi");
    drawer_->setVisible(false);
    clickTip1_->setVisible(true);
    clickTip2_->setVisible(false);
    crown_->setVisible(false);
    redrawIfDirty();
}

void Vey_NodeUnionTechnologyDonate::bind(LayoutBinder& layout) {
    layout.member("m_pUnitSize", unitSize_);
    layout.member("m_pNodeDrawer", drawer_);
    layout.member("m_pDrawerSprite", drawerSprite_);
    layout.member("m_pNodeClickTip1", clickTip1_);
    layout.member("m_pNodeClickTip2", clickTip2_);
    layout.member("m_pRoleNameTTF", name_);
    layout.member("m_pFamilyTitle", title_);
    layout.member("m_pContributionTTF", contribution_);
    layout.member("m_pRoleLevelTTF", level_);
    layout.member("m_pRoleIcon", icon_);
    layout.members("m_pGerStar{}", monsterStars_);
    layout.members("m_pItemStar{}", itemStars_);
    layout.member("m_pGoldNumTTF", gold_);
    layout.member("m_pReputationNumTTF", reputation_);
    layout.member("m_pCoinNumTTF", coin_);
    layout.member("m_pDonateName", donateName_);
    layout.member("m_pSpriteOrder", crown_);
    layout.member("m_pRowPlate", plate_);
    layout.member("m_pContributionOrderTTF", order_);
    layout.button("onDrawerClicked", &Vey_NodeUnionTechnologyDonate::onDrawerClicked);
}

float Vey_NodeUnionTechnologyDonate::getRowHeight() const {
    return unitSize_->getContentSize().height;
}

float Vey_NodeUnionTechnologyDonate::getOpenDrawerHeight() const {
    // The row is marked open as soon as it is tapped, but counts no drawer height until the detail
    // has come. A drawer 180.6 high counts as 180.
    return open_ && !waiting_ ? std::trunc(drawerSprite_->getContentSize().height) : 0;
}

void Vey_NodeUnionTechnologyDonate::onResetWnd() {
    name_->setText(member_.roleName);
    if (const std::string_view title = titleTextOf(member_.familyTitle); !title.empty())
        title_->setText(getText(title));
    contribution_->setText(shown::count(member_.donateComtribution));
    level_->setText(shown::level(member_.level));
    NSGameHelper::setRoleIcon(icon_, member_.isMale, member_.head, member_.title);
    donateName_->setText(format(getText("50000058"), member_.roleName));
    order_->setText(shown::ranking(rank_));
    decorateRankRow(static_cast<uint32_t>(rank_), false, *crown_, *plate_);
}

void Vey_NodeUnionTechnologyDonate::onDrawerClicked() {
    if (waiting_) return;
    if (open_) {
        // Cleared before setScrollViewMove, because getOpenDrawerHeight depends on it.
        open_ = false;
        drawer_->setVisible(false);
        setScrollViewMove();
        clickTip1_->setVisible(true);
        clickTip2_->setVisible(false);
        return;
    }
    open_ = true;
    listen(&Vey_NodeUnionTechnologyDonate::onDetail);
    waiting_.await(Zan_Message::usualWaitSeconds);
    // If the wait is let go, the listener is dropped and the row counts as closed, so the next tap
    // asks again instead of taking the closing branch.
    waiting_.onLetGo([this] {
        stopListening(FamilyDonateContributeReply::id);
        open_ = false;
    });
    Zan_UnionManager::getInstance()->cs_family_get_donate_contribute_list(member_.roleID);
}

void Vey_NodeUnionTechnologyDonate::onDetail(const FamilyDonateContributeReply& reply) {
    Zan_Message::removeALLMessage();
    stopListening(FamilyDonateContributeReply::id);
    // A refused or misdirected detail closes the row again, so that a later tap asks anew.
    if (!reply.succeeded() || reply.value.roleID != member_.roleID) {
        waiting_.end();
        open_ = false;
        return;
    }
    openDrawer();
}

void Vey_NodeUnionTechnologyDonate::openDrawer() {
    // The figures come from the manager's store, not from the reply; with no record for this
    // member the row returns to closed.
    const Vey_FamilyDonateContribution* detail =
        Zan_UnionManager::getInstance()->getDonateByRoleID(member_.roleID);
    if (!detail) {
        waiting_.end();
        open_ = false;
        return;
    }
    gold_->setText(shown::count(detail->gold));
    coin_->setText(shown::count(detail->coin));
    reputation_->setText(shown::count(detail->reputation));
    // All labels start at 0, since the detail may hold fewer stars than there are labels, and an
    // earlier opening may have left its figures.
    for (auto& label : monsterStars_) label->setText(shown::count(0) + "只");
    for (auto& label : itemStars_) label->setText(shown::count(0) + "件");
    const auto show = [](auto& labels, const auto& units, std::string_view pattern) {
        for (size_t i = 0; i < units.size() && i < starsShown; ++i) {
            // Two stars give place 0 and seven give place 5. One star gives -1 and eight give 6,
            // both outside the six labels, so they are skipped.
            const int place = units[i].star - lowestStarShown;
            if (place >= 0 && place < starsShown)
                labels[static_cast<size_t>(place)]->setText(format(pattern, units[i].donateNum));
        }
    };
    show(monsterStars_, detail->gerArray, "%lld只");
    show(itemStars_, detail->itemArray, "%lld件");
    drawer_->setVisible(true);
    // Ended before the rows move: while the wait is pending getOpenDrawerHeight returns 0, and the
    // list would leave no room for the drawer.
    waiting_.end();
    setScrollViewMove();
    clickTip1_->setVisible(false);
    clickTip2_->setVisible(true);
}

void Vey_NodeUnionTechnologyDonate::setScrollViewMove() {
    if (auto* window = findAncestor<Vey_LayerUnionTechnologyDonate>()) window->onDrawerMoved(getTag());
}
