#include "Game/events/view/treasure/Zan_NodeKingHouseRankUint.h"

#include "Common/text/Format.h"
#include "Game/events/data/Vey_TurnTableManager.h"
#include "Game/events/data/Zan_KingTreasuresEventManager.h"
#include "Game/items/view/Zan_NodeItem.h"
#include "Game/monsters/view/Zan_NodeGer.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/placement.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace {

constexpr size_t mostRows = 20;

TopTenEntry entryOf(const p_treaHouse_ranker& ranker) {
    return {ranker.rank, ranker.mark, ranker.name, ranker.reward};
}

/// Smaller than the reward icons that the pop-ups show; there is no room for a name below, so an item's
/// amount stands in its corner, in the form that the reward's name takes in the claim box.
Ref<Node> makeRewardIcon(const RewardTempleteValue& value, const Node& holder) {
    Ref<Node> icon;
    if (value.type == RewardKind::monster)
        icon = Zan_NodeGer::createwithname(value.valueID, value.number, 0, 0);
    if (value.type == RewardKind::item) icon = Zan_NodeItem::createReward(value.valueID, value.number);
    // Fitted whole into its holder, so that the next holder's icon does not run into it.
    const Size room = holder.getContentSize(), size = icon ? icon->getContentSize() : Size{};
    if (size.width > 0 && size.height > 0)
        icon->setScale(std::min(room.width / size.width, room.height / size.height));
    return icon;
}

}  // namespace

TopTenRow::TopTenRow(Value value) : value_(value) {
    loadLayout("ccbfiles/obj_role_unit8.ccbi");
}

void TopTenRow::bind(LayoutBinder& layout) {
    layout.member("RankFirstCrown", crowns_[0]);
    layout.member("RankSecondCrown", crowns_[1]);
    layout.member("RankThirdCrown", crowns_[2]);
    layout.member("RankFirstBack", backs_[0]);
    layout.member("RankSecondBack", backs_[1]);
    layout.member("RankThirdBack", backs_[2]);
    layout.member("RankOtherBack", backs_[3]);
    layout.member("NumText", numText_);
    layout.member("ExploreNum", exploreNum_);
    layout.member("ExploreText", exploreText_);
    layout.member("PrayTime", prayTime_);
    layout.member("RoleName", roleName_);
    layout.member("RoleRank", roleRank_);
    layout.member("Reward", reward_);
    layout.member("RoleInfo", roleInfo_);
    layout.member("cellSize", cellSize_);
    layout.members("RewardNode{}", rewardNodes_);
}

Size TopTenRow::getNodeSize() const {
    if (!cellSize_) {
        logInfo(" the m_pCellSize is null");
        return {};
    }
    return cellSize_->getContentSize();
}

void TopTenRow::setEntry(const TopTenEntry& entry) {
    entry_ = entry;
    dirty();
    redrawIfDirty();
}

void TopTenRow::onResetWnd() {
    const bool prayers = value_ == Value::prayers;
    numText_->setVisible(prayers);
    prayTime_->setVisible(prayers);
    exploreNum_->setVisible(!prayers);
    exploreText_->setVisible(!prayers);
    if (!entry_) return;
    showPlace(entry_->rank);
    roleRank_->setText(shown::ranking(entry_->rank));
    roleName_->setText(entry_->name.empty() && !prayers ? "???" : entry_->name);
    if (prayers) {
        prayTime_->setText(shown::count(entry_->mark));
    } else {
        exploreNum_->setText(entry_->mark == 0 ? std::string("???") : format("%d", entry_->mark));
    }
    showRewards(entry_->reward);
}

// The first three wear their crown and background; the rest share one background.
void TopTenRow::showPlace(uint16_t rank) {
    for (size_t place = 0; place < crowns_.size(); ++place) {
        crowns_[place]->setVisible(rank == place + 1);
        backs_[place]->setVisible(rank == place + 1);
    }
    backs_[3]->setVisible(rank > crowns_.size() || rank == 0);
}

// From the right: the first reward goes into the last holder.
void TopTenRow::showRewards(const Zan_RewardData& reward) {
    const RewardValues values = reward.convert2TemplateValueArray();
    if (values.empty()) return;
    for (const auto& holder : rewardNodes_) holder->removeAllChildren();
    for (size_t index = 0; index < std::min(values.size(), rewardSlots); ++index) {
        Node& holder = *rewardNodes_[rewardSlots - 1 - index];
        addCentered(holder, makeRewardIcon(values[index], holder));
    }
}

void TopTenRow::setValueName(std::string_view name) {
    exploreText_->setText(name);
}

Zan_NodeKingHouseRankUint::Zan_NodeKingHouseRankUint(const p_treaHouse_ranker* entry,
                                                     std::string_view valueName)
    : TopTenRow(Value::explore) {
    setValueName(valueName);
    setRankInfo(entry);
}

void Zan_NodeKingHouseRankUint::setRankInfo(const p_treaHouse_ranker* entry) {
    if (entry) setEntry(entryOf(*entry));
}

namespace {

const TreasureEvent& eventOf(Zan_LayerKingHouseRankList::Source source) {
    if (source == Zan_LayerKingHouseRankList::Source::turnTable) return *Vey_TurnTableManager::getInstance();
    return *Zan_KingTreasuresEventManager::getInstance();
}

}  // namespace

// Every entry of the top list is a row, one whose reward is empty too.
Zan_LayerKingHouseRankList::Zan_LayerKingHouseRankList(Source source)
    : Zan_LayerKingHouseRankList(
          std::min(eventOf(source).getRank(), mostRows), [source](int index) -> Ref<Node> {
              const p_treaHouse_ranker* entry = eventOf(source).queryTop20RankInfoByIndex(index);
              if (!entry) return make<Node>();
              return make<Zan_NodeKingHouseRankUint>(entry, source == Source::turnTable
                                                                ? Zan_NodeKingHouseRankUint::luck
                                                                : Zan_NodeKingHouseRankUint::exploreValue);
          }) {
    logInfo("rank length {}", eventOf(source).getRank());
}

Zan_LayerKingHouseRankList::Zan_LayerKingHouseRankList(size_t rowCount, RowList::MakeRow makeRow)
    : Vey_CommonRankLayer("排行榜", rowCount, std::move(makeRow)) {}
