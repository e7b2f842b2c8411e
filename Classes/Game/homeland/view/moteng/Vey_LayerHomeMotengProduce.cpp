/*
 * Draws a Moteng level from the record that motengLevelAt gives for it, and sends the player's
 * choices back as requests. Taps change chosen_ or cost_, or send an operate request and raise a
 * pending flag for it. The reply comes to sc_operate, which on success asks for the Moteng
 * information again; that reply redraws the window through onResetWnd. The flags matter because
 * sc_operate goes by a bare result code and needs them to tell a start from a stop or a collect.
 * The lists of both modes are filled by showMotengList, which other windows can call with their
 * own holder.
 */
#include "Game/homeland/view/moteng/Vey_LayerHomeMotengProduce.h"

#include "Common/Lookup.h"
#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/homeland/data/HomeRules.h"
#include "Game/homeland/data/Vey_HomeLandManager.h"
#include "Game/homeland/view/moteng/Vey_LayerHomeMoTengMain.h"
#include "Game/homeland/view/tasks/Vey_HomeTaskGerIcon.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/view/ItemLooks.h"
#include "Game/items/view/Zan_NodeItem.h"
#include "Game/items/view/detail/Vey_LayerItemDetail.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/monsters/view/MonsterLooks.h"
#include "Game/monsters/view/Zan_NodeGer.h"
#include "Game/monsters/view/detail/Vey_LayerGerDetail.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/rewards/data/gainsList.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "engine/controls/MenuItem.h"
#include "engine/layout/Layout.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"

namespace {

// Both the icon's constructor and getNodeSize read this layout, so the measured cell matches the
// icon drawn in it.
constexpr std::string_view iconLayout = "ccbfiles/obj_home_timo_icon.ccbi";
constexpr int producingStar = 7;
// Applied to the product and probable lists, cell and icon alike; the rows of gathered rewards
// keep the full size.
constexpr float iconScale = 0.83f;
constexpr float headScale = 0.82f;
constexpr int iconsPerRow = 4;

// The star that gatheredRewards sorts by. A value that is not an item is looked up as a monster,
// so callers must pass nothing but these two kinds. An unknown ID counts as 0 stars and sorts last
// within its kind.
int starOf(const RewardTempleteValue& value) {
    if (value.type == RewardKind::item) {
        const ItemTemplete* item = ItemManager::getInstance()->getItemTempleteByID(value.valueID);
        return item ? item->itemStar : 0;
    }
    const GerTemplete* kind = Zan_GerManager::getInstance()->getGerTempleteByID(value.valueID);
    return kind ? kind->star : 0;
}

// Returns the node it was given, so an icon can be made, scaled and returned in one expression.
Ref<Node> scaled(Ref<Node> node, float scale) {
    node->setScale(scale);
    return node;
}

}  // namespace

// The icon.

Vey_LayerHomeMotenIcon::Vey_LayerHomeMotenIcon(uint16_t typeID, int count, bool isMonster)
    : typeID_(typeID), isMonster_(isMonster) {
    // Must come first: loading the layout binds icon_, frame_ and the other members that the lines
    // below use.
    loadLayout(iconLayout);
    if (isMonster) {
        NSGameHelper::setMonsterIconDetailByTid(typeID, 0, {.picture = icon_, .frame = frame_});
    } else {
        NSGameHelper::setItemIconDetailByTid(typeID, 0, {.picture = icon_, .frame = frame_});
    }
    // A count of 3 reads "X3". A count of 0 means that no amount is to be shown, and hides both
    // the text and the sprite bound as levelSprite_.
    count_->setText(std::string("X") + shown::count(count));
    count_->setVisible(count != 0);
    levelSprite_->setVisible(count != 0);
}

void Vey_LayerHomeMotenIcon::bind(LayoutBinder& layout) {
    layout.member("ItemIcon", icon_);
    layout.member("IconFrame", frame_);
    layout.member("m_pSprite_level", levelSprite_);
    layout.member("m_pNum.", count_);
    layout.member("m_pSize", size_);
    layout.button("onIconClick", &Vey_LayerHomeMotenIcon::onIconClick);
}

// Measures the layout without building an icon, since the lists need the cell size before they
// have any rows. The layout is read on the first call and the result is kept from then on, even
// the zero size that a layout without a root gives.
Size Vey_LayerHomeMotenIcon::getNodeSize() {
    static const Size size = [] {
        const engine::Layout layout = engine::readLayout(iconLayout);
        return layout.root ? layout.root->getContentSize() : Size{};
    }();
    return size;
}

void Vey_LayerHomeMotenIcon::onIconClick() {
    // Switched off through setCantouch, the icon still shows but opens no details.
    if (!canTouch_) return;
    if (isMonster_) {
        if (Scene* scene = engine::runningScene()) scene->addChild(Vey_LayerGerDetail::create(typeID_, 1), 4);
        return;
    }
    Vey_LayerItemDetail::showItemDetailByTID(typeID_);
}

// The lists.

RewardValues gatheredRewards(const Zan_RewardData& reward) {
    // Splits the rewards by kind, sorts each part and joins them, so a monster never comes before
    // an item whatever its stars. An item of 3 stars, a monster of 7 and an item of 5 come out as
    // item 5, item 3, monster 7. Rewards of any other kind are dropped.
    RewardValues items, monsters;
    for (const RewardTempleteValue& value : reward.convert2TemplateValueArray()) {
        if (value.type == RewardKind::item) items.push_back(value);
        if (value.type == RewardKind::monster) monsters.push_back(value);
    }
    const auto byStar = [](const auto& a, const auto& b) { return starOf(a) > starOf(b); };
    // Stable, so rewards with equal stars keep the order in which they came.
    std::ranges::stable_sort(items, byStar);
    std::ranges::stable_sort(monsters, byStar);
    items.insert(items.end(), monsters.begin(), monsters.end());
    return items;
}

void showMotengList(RowList& list, Node& holder, int position, MotengList kind) {
    // The position counts from 0. The gathered list comes from the level's record and wraps into
    // rows; the other two come from the configuration and run as single icons.
    const Size icon = Vey_LayerHomeMotenIcon::getNodeSize();
    if (kind == MotengList::gathered) {
        const Vey_HomeCirrusData* level = motengLevelAt(position);
        // Without a record the list is still shown, but empty, which replaces what it held before.
        const RewardValues rewards = level ? gatheredRewards(level->reward) : RewardValues{};
        // Rounds up, so that a last row that is not full gets its line: 5 rewards give (5 + 3) / 4
        // = 2 rows, 4 give 1 and none give 0.
        const auto rows = (rewards.size() + iconsPerRow - 1) / iconsPerRow;
        // The rewards and the size are captured by value, because rows are built as they come into
        // view, when the locals of this call may be gone.
        list.show(&holder, {holder.getContentSize().width, icon.height}, rows, [rewards, icon](int row) {
            const Ref<Node> line = make<Node>();
            line->setContentSize({icon.width * iconsPerRow, icon.height});
            for (size_t k = 0; k < iconsPerRow; ++k) {
                // Row 1 starts at reward 4. With 5 rewards its second slot asks for index 5, finds
                // nothing, and the line ends there.
                const RewardTempleteValue* value = elementAt(rewards, size_t(row) * iconsPerRow + k);
                if (!value) break;
                const auto node = make<Vey_LayerHomeMotenIcon>(
                    value->valueID, static_cast<int>(value->number), value->type == RewardKind::monster);
                // Places the icon at the middle of its cell: slot 0 at half an icon's width, slot
                // 3 at three and a half.
                node->setPosition({(float(k) + 0.5f) * icon.width, 0.5f * icon.height});
                line->addChild(node);
            }
            return line;
        });
        return;
    }
    const Vey_MotengConfig* config =
        elementAt(Vey_HomeLandManager::getInstance()->getMotengConfigList(), position);
    std::vector<p_moteng_reward> rewards;
    // A position without a configuration leaves the list empty.
    if (config) rewards = kind == MotengList::products ? config->productRewards : config->probablyRewards;
    // Only the probable list tells how many of an item there are. For products the count passed is
    // 0, which hides the number on the icon.
    const bool counted = kind == MotengList::probable;
    list.show(&holder, {icon.width * iconScale, icon.height * iconScale}, std::move(rewards),
              [counted](const p_moteng_reward& reward) -> Ref<Node> {
                  if (reward.rewardType == RewardKind::item)
                      return scaled(make<Vey_LayerHomeMotenIcon>(reward.rewardValue,
                                                                 counted ? int(reward.rewardNum) : 0, false),
                                    iconScale);
                  // A monster is passed as one piece, so it reads "X1" in the products as well as
                  // in the probable list.
                  if (reward.rewardType == RewardKind::monster)
                      return scaled(make<Vey_LayerHomeMotenIcon>(reward.rewardValue, 1, true), iconScale);
                  return nullptr;
              });
}

// The production screen.

Vey_LayerHomeMotengProduce::Vey_LayerHomeMotengProduce(int position) : position_(position) {
    loadLayout("ccbfiles/gui_home_timo_work.ccbi");
    // Takes up the monster that the record names, so a window opened during a production shows the
    // one at work.
    if (const Vey_HomeCirrusData* level = record()) chosen_ = level->gerID;
    // Two replies drive this window: the answer to an operation, handled in sc_operate, and the
    // Moteng information, which redraws it.
    listen(&Vey_LayerHomeMotengProduce::sc_operate);
    redrawOn({HomeCirrusInfoReply::id});
}

// Looks the record up afresh on each call instead of keeping a pointer, since new information may
// replace it. Null until a record has come, so callers check it.
const Vey_HomeCirrusData* Vey_LayerHomeMotengProduce::record() const {
    return motengLevelAt(position_);
}

// The two modes have their own containers: those ending in 2, and the gathered list, belong to a
// running production, the others to the picker.
void Vey_LayerHomeMotengProduce::bind(LayoutBinder& layout) {
    layout.member("m_pNodeChooseGer", chooseMode_);
    layout.member("m_pNodeGerIcon", chosenCard_);
    layout.member("m_pNodeNotChooseGer", notChosen_);
    layout.member("m_pNodeProduceType", costChoice_);
    layout.member("m_pGoldNum", goldPrice_);
    layout.member("m_pTiLiNum", energyPrice_);
    layout.member("m_pMenuGold", goldSwitch_);
    layout.member("m_pMenuTiLi", energySwitch_);
    layout.member("m_pGerContainer", monsterList_);
    layout.member("m_pProductContainer", productList_);
    layout.member("m_pProbablyContainer", probableList_);
    layout.member("m_pNodeProduce", produceMode_);
    layout.member("m_pGerShape", producingCard_);
    layout.member("m_pNodeFinished", finished_);
    layout.member("m_pNodeNotFinish", notFinished_);
    layout.member("m_pLeftTime", timeLeft_);
    layout.member("m_pNodeCurrentContainer", gatheredList_);
    layout.member("m_pProductContainer2", productList2_);
    layout.member("m_pProbablyContainer2", probableList2_);
    layout.button("onCloseClick", [this] { removeFromParent(); });
    // The two costs exclude each other, and a second tap on the chosen one clears it. That leaves
    // none, which onProduceClick refuses.
    layout.button("onTiLiClick", [this] {
        cost_ = cost_ == MotengCost::energy ? MotengCost::none : MotengCost::energy;
        showCost();
    });
    layout.button("onGoldClick", [this] {
        cost_ = cost_ == MotengCost::diamonds ? MotengCost::none : MotengCost::diamonds;
        showCost();
    });
    layout.button("onGetRewardClick", &Vey_LayerHomeMotengProduce::onGetRewardClick);
    layout.button("onStopClick", &Vey_LayerHomeMotengProduce::onStopClick);
    layout.button("onProduceClick", &Vey_LayerHomeMotengProduce::onProduceClick);
}

// Sets both switches from cost_, so that they cannot disagree with it, whatever state the tap left
// them in.
void Vey_LayerHomeMotengProduce::showCost() {
    energySwitch_->setSelected(cost_ == MotengCost::energy);
    goldSwitch_->setSelected(cost_ == MotengCost::diamonds);
}

// Redraws everything from the record and chosen_. The time stamp picks the mode: 0 means that
// nothing is running and shows the picker. Otherwise it is the time at which production ends: with
// 1000 the countdown shows at server time 900, and the finished part from 1000 on.
void Vey_LayerHomeMotengProduce::onResetWnd() {
    showCost();
    // Until the record has come there is no mode to pick, so just the cost switches are set.
    const Vey_HomeCirrusData* level = record();
    if (!level) return;
    const bool running = level->timeStamp != 0;
    produceMode_->setVisible(running);
    chooseMode_->setVisible(!running);
    if (running) {
        // The choice hid the card; the monster at work shows it again.
        producingCard_->setVisible(chosen_ != 0);
        if (chosen_ != 0) NSGameHelper::setMonsterCardDetailByUid(chosen_, {.picture = producingCard_});
        const bool ahead = level->timeStamp > serverTime();
        notFinished_->setVisible(ahead);
        finished_->setVisible(!ahead);
        if (ahead) {
            // At zero the countdown asks for fresh information and hides the running part. The
            // finished part is not shown here; it appears when the reply redraws the window.
            countdown_.start(
                level->timeStamp, [this](int left) { timeLeft_->setText(motengTimeLeft(left)); },
                [this] {
                    Vey_HomeLandManager::getInstance()->cs_home_cirrus_info();
                    notFinished_->setVisible(false);
                });
        }
        // position_ counts from 0 and cirrusIndex from 1, hence the minus one in the calls below:
        // level 1 uses configuration 0.
        showMotengList(gathered_, *gatheredList_, position_, MotengList::gathered);
        showMotengList(products2_, *productList2_, level->cirrusIndex - 1, MotengList::products);
        showMotengList(probable2_, *probableList2_, level->cirrusIndex - 1, MotengList::probable);
        return;
    }
    // A countdown from an earlier redraw must not go on once the picker is back, or its end would
    // ask for the information again.
    countdown_.stop();
    const bool hasMonster = chosen_ != 0;
    notChosen_->setVisible(!hasMonster);
    producingCard_->setVisible(false);
    chosenCard_->setVisible(hasMonster);
    costChoice_->setVisible(hasMonster);
    if (hasMonster) {
        NSGameHelper::setMonsterCardDetailByUid(chosen_, {.picture = chosenCard_});
    } else {
        const Zan_RoleData& role = *Zan_RoleData::getInstance();
        goldPrice_->setText(shown::count(level->needGold));
        goldPrice_->setColor(int64_t{role.getGold()} + role.getGoldBoune() >= level->needGold ? colors::green
                                                                                              : colors::red);
        energyPrice_->setText(shown::count(level->needTiLi));
        energyPrice_->setColor(role.getEnergy() >= level->needTiLi ? colors::green : colors::red);
    }
    showMonsters();
    showMotengList(products_, *productList_, level->cirrusIndex - 1, MotengList::products);
    showMotengList(probable_, *probableList_, level->cirrusIndex - 1, MotengList::probable);
}

// Seven stars, and at work on no other level. The list keeps their ids, and a row looks its monster up only
// once it comes into view: a store of many thousands is walked once per redraw, and nothing of it copied.
void Vey_LayerHomeMotengProduce::showMonsters() {
    // The monsters named by any level's record, this one included. Levels without a record add
    // nothing.
    std::vector<uint64_t> busy;
    for (int position = 0; position < Vey_LayerHomeMoTengMain::levelCount; ++position) {
        if (const Vey_HomeCirrusData* level = motengLevelAt(position)) busy.push_back(level->gerID);
    }
    std::vector<uint64_t> candidates;
    for (const GerData* monster : Zan_GerManager::getInstance()->getGerDataArray()) {
        // The chosen monster is left out too, as its card is already shown above the choice of
        // cost.
        if (monster->getTemplateStar() != producingStar || monster->gerID == chosen_ ||
            contains(busy, monster->gerID))
            continue;
        candidates.push_back(monster->gerID);
    }
    // Each pick redraws the window and fills this list anew; putting the scroll back keeps the
    // player's place in it.
    const float scroll = monsters_.getScroll();
    // An icon without a monster is made just to measure the cell.
    const Size head = Vey_HomeTaskGerIcon::create(nullptr)->getNodeSize();
    monsters_.show(monsterList_, {head.width * headScale, head.height * headScale}, std::move(candidates),
                   [](uint64_t gerID) {
                       // The monster is looked up by its ID when the row is built. Should the
                       // lookup give null, create takes that and makes a blank icon.
                       const auto icon =
                           Vey_HomeTaskGerIcon::create(Zan_GerManager::getInstance()->getGerDataByUID(gerID));
                       // Sends the icon's tap to choose() of this window instead of to the task
                       // windows.
                       icon->setMoteng(true);
                       icon->setScale(headScale);
                       return icon;
                   });
    monsters_.setScroll(scroll);
}

// Called by a picker icon with its own copy of the monster, so just the ID is kept. The redraw
// then shows the card and takes the monster out of the picker.
void Vey_LayerHomeMotengProduce::choose(const GerData& monster) {
    chosen_ = monster.gerID;
    dirty();
}

void Vey_LayerHomeMotengProduce::onProduceClick() {
    const Vey_HomeCirrusData* level = record();
    if (cost_ == MotengCost::none) return Zan_Message::showMessage("请先勾选消耗类型！");
    if (!level) return;
    // Raised before the request goes out, so that sc_operate knows the reply as that of a start
    // and keeps chosen_.
    startPending_ = true;
    Vey_HomeLandManager::getInstance()->cs_home_cirrus_operate(
        cost_ == MotengCost::energy ? MotengOperation::startWithEnergy : MotengOperation::startWithDiamonds,
        level->cirrusIndex, chosen_);
}

// Also the way a confirmed stop is carried out. The server counts levels from 1, so position 0 is
// sent as 1.
void Vey_LayerHomeMotengProduce::onGetRewardClick() {
    collectPending_ = true;
    Vey_HomeLandManager::getInstance()->cs_home_cirrus_operate(MotengOperation::collect, position_ + 1,
                                                               chosen_);
}

// Asks first, and on OK sends the same collect request as onGetRewardClick, so what was gathered
// so far is shown when the reply comes.
void Vey_LayerHomeMotengProduce::onStopClick() {
    stopPending_ = true;
    const Vey_HomeCirrusData* level = record();
    // The cost is read from the record, not from cost_: that is this window's switch, which starts
    // at energy whatever the running production was paid with.
    const MotengCost paid = level ? level->costType : MotengCost::none;
    const std::string text = paid == MotengCost::diamonds ? "确定要终止目前的产出吗？消耗的钻石将不再返还！"
                             : paid == MotengCost::energy ? "确定要终止目前的产出吗？消耗的体力将不再返还！"
                                                          : "";
    // Kept while the Moteng information comes in: its reply closes the shown message, which took the
    // question away before the player had answered it.
    Zan_Message::showKeptBox({.title = "提示", .text = text, .cancel = "取消", .onOk = guarded(this, [this] {
                                                                                   onGetRewardClick();
                                                                               })});
}

// Handles the reply to a start, a stop or a collect, told apart by the pending flags.
void Vey_LayerHomeMotengProduce::sc_operate(const HomeCirrusOperateResult& reply) {
    Zan_Message::removeALLMessage();
    switch (reply.result) {
        case homeSuccess:
            Vey_HomeLandManager::getInstance()->cs_home_cirrus_info();
            // A stop or a collect ends the production: the monster is let go and the gathered
            // rewards are shown. A start must skip this, or the monster just sent to work would be
            // forgotten.
            if (!startPending_ && (stopPending_ || collectPending_)) {
                chosen_ = 0;
                if (const Vey_HomeCirrusData* level = record()) {
                    // Shows the rewards of the record at hand; the information asked for above
                    // comes with a later reply.
                    Zan_MessageList::showMessageDetail(
                        gainsList(getText("20000382"), level->reward.convert2TemplateValueArray()), this);
                }
            }
            break;
        case 2: Zan_Message::showMessage("不符合条件"); break;
        case 3:
            // The code says that the means fall short but not which, so the cost chosen in this
            // window picks the message.
            if (cost_ == MotengCost::energy) Zan_Message::showMessage("体力不足！");
            if (cost_ == MotengCost::diamonds) Zan_Message::showMessage("钻石不足！");
            break;
        default: Zan_Message::showMessage("未知错误"); break;
    }
    // Cleared after failures too, so that a refused request does not colour the reading of the
    // next reply.
    stopPending_ = collectPending_ = startPending_ = false;
}

// The result of a fight.

Vey_LayerHomeMotengResult::Vey_LayerHomeMotengResult(int level, bool won, const RewardValues& rewards)
    : level_(level), won_(won) {
    loadLayout("ccbfiles/gui_home_timo_result.ccbi");
    showOutcome(won);
    // The fight's reply carries no rewards: what a victory wins is the level, for production.
    outcome_->setText(won ? format("已占领魔藤第%d层，可派七星精灵在此生产", level)
                          : format("未能占领魔藤第%d层，提升实力后再来挑战", level));
    rewardRow_->setVisible(!rewards.empty());
    // Stops at the holders or at the rewards, whichever run out first: 7 rewards fill five
    // holders, 2 leave three empty.
    for (size_t i = 0; i < holders_.size() && i < rewards.size(); ++i) {
        const RewardTempleteValue& reward = rewards[i];
        Ref<Node> icon;
        if (reward.type == RewardKind::monster)
            icon = Zan_NodeGer::createwithname(reward.valueID, reward.number, 0, 0);
        if (reward.type == RewardKind::item) icon = Zan_NodeItem::create(reward.valueID, reward.number, 0, 0);
        // A reward that is neither a monster nor an item leaves its holder empty; those after it
        // do not move up.
        if (!icon) continue;
        holders_[i]->addChild(icon);
        icon->setPositionY(icon->getPosition().y - 14);
    }
}

void Vey_LayerHomeMotengResult::bind(LayoutBinder& layout) {
    layout.members("m_pNode{}", holders_, 0);
    layout.member("m_pNodeRewards", rewardRow_);
    layout.member("m_pTextOutcome", outcome_);
    layout.button("onBackClick", &Vey_LayerHomeMotengResult::onBackClick);
}

void Vey_LayerHomeMotengResult::onBackClick() {
    // Nothing more happens when leave() refuses.
    if (!leave()) return;
    if (!won_) return;
    // level_ counts from 1 and motengLevelAt from 0, so level 3 is looked up at 2. The level's
    // information is asked for only after a victory, and only if its record says conquered.
    const Vey_HomeCirrusData* level = motengLevelAt(level_ - 1);
    if (level && level->isWin == MotengState::conquered)
        Vey_HomeLandManager::getInstance()->cs_home_cirrus_info2(level->cirrusIndex);
}
