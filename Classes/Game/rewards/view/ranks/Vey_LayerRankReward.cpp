/*
 * Shows the reward bands of one ranking, either as a plain list or with page tabs, depending on
 * the data's type. Both forms are in the same layout, and each reset shows one, hides the other
 * and fills the list for the current page. The role header is hidden on construction and put back
 * by the close buttons.
 */
#include "Game/rewards/view/ranks/Vey_LayerRankReward.h"

#include "Game/player/view/Vey_FunctionMainWnd.h"
#include "Game/rewards/view/ranks/Vey_RankRewardUnit.h"
#include "engine/controls/MenuItem.h"
#include "engine/nodes/Label.h"

Ref<Vey_LayerRankReward> Vey_LayerRankReward::create(int functionType) {
    const auto data = Vey_RankRewardData::readRewardByType(functionType);
    return data ? make<Vey_LayerRankReward>(*data) : nullptr;
}

Vey_LayerRankReward::Vey_LayerRankReward(Vey_RankRewardData data)
    : data_(std::move(data)), headerWasVisible_(Vey_FunctionMainWnd::getRoleInfoPanelVisable()) {
    Vey_FunctionMainWnd::setRoleInfoPanelVisable(false);
    loadLayout("ccbfiles/gui_function_reward.ccbi");
}

void Vey_LayerRankReward::bind(LayoutBinder& layout) {
    layout.member("RewardTitle", title_);
    layout.member("NodeNoMark", plainForm_);
    layout.member("NodeHasMarks", pagedForm_);
    layout.member("TableView", plainHolder_);
    layout.member("TableView2", pagedHolder_);
    layout.members("m_pBTPage{}", tabs_);
    layout.members("rewardtitle{}", tabTitles_);
    layout.buttons("onPage{}Clicked", Vey_RankRewardData::pageCount, &Vey_LayerRankReward::showPage);
    layout.button("onCloseClick", &Vey_LayerRankReward::onBackClicked);
    layout.button("onCloseClick2", &Vey_LayerRankReward::onBackClicked);
}

void Vey_LayerRankReward::onResetWnd() {
    const bool plain = data_.rewardType == Vey_RankRewardData::RewardType::plain;
    title_->setText(data_.mainTitle);
    plainForm_->setVisible(plain);
    pagedForm_->setVisible(!plain);
    for (int page = 0; page < Vey_RankRewardData::pageCount; ++page) {
        tabTitles_[page]->setText(data_.markTitles[page]);
        tabs_[page]->setSelected(page == page_);
    }
    // A last page without a title loses its tab, so a ranking with fewer pages shows no empty one.
    tabs_.back()->setVisible(!data_.markTitles.back().empty());
    list_.show(plain ? plainHolder_ : pagedHolder_, data_.rewardsOnPage(page_),
               [](const RankReward& band) { return make<Vey_RankRewardUnit>(band); });
}

void Vey_LayerRankReward::showPage(int page) {
    page_ = page;
    // Otherwise the new page would open at the scroll position of the old one.
    list_.setScroll(0);
    dirty();
}

void Vey_LayerRankReward::onBackClicked() {
    popLayer(Reset::no);
    // A header that was already hidden before this window opened stays hidden.
    Vey_FunctionMainWnd::setRoleInfoPanelVisable(headerWasVisible_);
}
