/*
 * Runs the battlefield's sign-up, the purchase of extra fights and the odd or even guess. Each
 * window reads its figures from the shared Vey_WorldKingInterface, checks the player's means
 * locally and then sends a request through it. Sign-up and guess wait for the reply, write the
 * outcome into the shared info and mark themselves dirty to be drawn again; the purchase window
 * closes as soon as its request is sent. For sign-up and guess, setDataSource() has to come before
 * initWindow(), which fails without a source.
 */
#include "Game/pvp/worldking/view/WorldKingDialogs.h"

#include "Common/text/Format.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/pvp/worldking/data/Vey_WorldKingInterface.h"
#include "Game/pvp/worldking/data/WorldKingRules.h"
#include "Game/rewards/view/ranks/Vey_LayerRankReward.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/NSGameHelperText.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "engine/controls/Button.h"
#include "engine/controls/MenuItem.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ProgressTimer.h"

namespace {

// Indexed by the button pressed, so the order must match the layout's three choices.
constexpr std::array fightCounts = {1, 5, 10};

}  // namespace

// Sign-up

Vey_LayerWorldKingJoin::Vey_LayerWorldKingJoin() {
    listen<WorldKingSignResult>([this](const WorldKingSignResult& reply) {
        // The result is reported in either case, but only 0 changes the shared sign-up info. The
        // source is tested because it is held weakly and may be gone when the reply comes.
        Zan_Message::showResult(worldKingSignTexts, reply.result);
        if (reply.result != 0 || !source_) return;
        source_->getSignInfo().isSign = true;
        dirty();
    });
}

Vey_LayerWorldKingJoin::~Vey_LayerWorldKingJoin() {
    // Leaving is reported from the destructor, so it happens however the window is closed, unless
    // the source has gone first.
    if (Vey_WorldKingInterface* source = source_.get()) source->cs_alien_leave();
}

bool Vey_LayerWorldKingJoin::setDataSource(NSGameFunction::CCFunctionDataSource* source) {
    // A source of another type gives null here, which is reported as false and also makes
    // initWindow() fail.
    auto* king = dynamic_cast<Vey_WorldKingInterface*>(source);
    source_ = king;
    return king != nullptr;
}

bool Vey_LayerWorldKingJoin::initWindow() {
    if (!source_ || !loadLayout("ccbfiles/gui_worldking_join.ccbi")) return false;
    // Started after the layout is loaded, because the callback writes into time_, which is bound
    // by then.
    signEnd_.start(source_->getSignInfo().signEndTimestamp,
                   [this](int left) { time_->setText(NSGameHelper::formatTimeStringHMS_colon(left)); });
    return true;
}

void Vey_LayerWorldKingJoin::bind(LayoutBinder& layout) {
    layout.member("m_pTimetitle", timeTitle_);
    layout.member("m_pTime", time_);
    layout.member("m_pSigned", signed_);
    layout.member("m_pBtn_sign", sign_);
    layout.member("m_pViplimit", vipLimit_);
    layout.member("m_pLevellimit", levelLimit_);
    // Closing moves to the world hub through the function manager and does not pop this window as
    // a layer.
    layout.button("onCloseClick",
                  [] { Vey_FunctionManager::getInstance()->goFunction(FunctionType::worldHub); });
    layout.button("onRewardClicked", [this] {
        if (Ref<Vey_LayerRankReward> reward = Vey_LayerRankReward::create(FunctionType::worldKing))
            pushLayer(reward, Push::onTop);
    });
    layout.button("onSignClicked", &Vey_LayerWorldKingJoin::onSignClicked);
}

void Vey_LayerWorldKingJoin::onResetWnd() {
    if (!source_) return;
    const Vey_WorldKingSignInfo& info = source_->getSignInfo();
    signed_->setText(info.isSign ? "已报名" : "未报名");
    vipLimit_->setText(std::string("Vip") + shown::count(info.needVipLevel));
    levelLimit_->setText(shown::level(info.needLevel));
    // Signing up works once: the button goes dead as soon as isSign is set, by the reply or by the
    // data that came with the source.
    sign_->setEnabled(!info.isSign);
    sign_->setTitle(info.isSign ? "已报名" : "报名");
}

// The VIP level is tested before the player's level, and meeting a requirement exactly is enough.
// Nothing is sent from here directly; the request leaves only when the player accepts the last
// confirmation.
void Vey_LayerWorldKingJoin::onSignClicked() {
    if (!source_) return;
    const Vey_WorldKingSignInfo& info = source_->getSignInfo();
    const Zan_RoleData& role = *Zan_RoleData::getInstance();
    if (info.needVipLevel > role.getVipLevel()) {
        return Zan_Message::showConfirm({.title = "提示",
                                         .text = "vip6以上玩家才能参加异星战场，是否前往充值",
                                         .ok = "前往",
                                         .cancel = "取消",
                                         .onOk = [] { Zan_RoleData::goCharge(); }});
    }
    if (role.getLevel() < info.needLevel) return Zan_Message::showMessage("等级不足");
    Zan_Message::showConfirm(
        {.title = "提示",
         .text = "确定以当前阵容参加异星战场，报名后只有使用战术重置才能将最新阵容同步到异星战场",
         .cancel = "取消",
         .onOk = guarded(this, [this] { source_->cs_alien_sign(); })});
}

// Buying fights

Vey_LayerWorldKingBuyTimes::Vey_LayerWorldKingBuyTimes() {
    addChild(NSGameHelper::createDisableTouchLayer1());
    loadLayout("ccbfiles/gui_warning_messagebox1.ccbi");
}

void Vey_LayerWorldKingBuyTimes::bind(LayoutBinder& layout) {
    layout.member("m_pMenu", menu_);
    layout.member("m_onOk", ok_);
    layout.member("m_onCancel", cancel_);
    layout.members("m_pSelectFlag{}", choices_, 0);
    layout.member("m_nPrice", price_);
    layout.buttons("onButtonClicked{}", 3, &Vey_LayerWorldKingBuyTimes::choosed, 0);
    layout.button("onConfirmClicked", &Vey_LayerWorldKingBuyTimes::onConfirmClicked);
    layout.button("onBackClicked", [this] { popLayer(Reset::no); });
}

void Vey_LayerWorldKingBuyTimes::onResetWnd() {
    price_->setText(shown::count(findEntrance<Vey_WorldKingInterface>()->getInfo().price));
}

// Index 2, for example, sets count_ to 10. The loop touches every choice, so the one picked before
// loses its mark.
void Vey_LayerWorldKingBuyTimes::choosed(int index) {
    count_ = fightCounts[static_cast<size_t>(index)];
    for (size_t each = 0; each < choices_.size(); ++each)
        choices_[each]->setSelected(static_cast<int>(each) == index);
}

void Vey_LayerWorldKingBuyTimes::onConfirmClicked() {
    // Zero means that no choice has been made yet.
    if (count_ == 0) return Zan_Message::showMessage("选择购买次数");
    auto* source = findEntrance<Vey_WorldKingInterface>();
    // The price is for one fight and is widened before multiplying, so a large price cannot
    // overflow. At a price of 20, ten fights need 200 diamonds, and holding exactly 200 is enough.
    if (Zan_RoleData::getInstance()->getDiamonds() < int64_t{source->getInfo().price} * count_)
        return Zan_Message::showMessage("钻石不足");
    // The narrowing loses nothing, as the largest count on offer is 10.
    source->cs_alien_buy_times(static_cast<uint8_t>(count_));
    popLayer(Reset::no);
}

// The guess

Vey_LayerWorldKingGuess::Vey_LayerWorldKingGuess() {
    listen<WorldKingGuessResult>([this](const WorldKingGuessResult& reply) {
        // Takes down the wait message that confirmGuess() put up, before the outcome is shown.
        Zan_Message::removeALLMessage();
        if (reply.result != 0) return Zan_Message::showResult(worldKingGuessFailures, reply.result);
        Zan_Message::showMessage("成功");
        if (!source_) return;
        Vey_WorldKingGuessInfo& guess = source_->getGuessInfo();
        // The handler takes only the result from the reply, so the stake and side come from what
        // confirmGuess() remembered. After 500 coins on side 1, guessCoin becomes 500, guessType
        // true and guessEvenNum grows by one. The nonzero guessCoin then blocks a second guess.
        guess.guessCoin = pendingCoins_;
        guess.guessType = pendingSide_ != 0;
        ++(pendingSide_ == 0 ? guess.guessOddNum : guess.guessEvenNum);
        dirty();
    });
    onArrival({Vey_WorldKingGuessInfo::id}, [this] { dirty(); });
}

Vey_LayerWorldKingGuess::~Vey_LayerWorldKingGuess() = default;

bool Vey_LayerWorldKingGuess::setDataSource(NSGameFunction::CCFunctionDataSource* source) {
    auto* king = dynamic_cast<Vey_WorldKingInterface*>(source);
    source_ = king;
    return king != nullptr;
}

bool Vey_LayerWorldKingGuess::initWindow() {
    if (!source_) return false;
    addChild(NSGameHelper::createDisableTouchLayer12());
    if (!loadLayout("ccbfiles/gui_worldking_guess.ccbi")) return false;
    // The role panel is brought up only once the layout has loaded, so a failed start does not
    // leave it showing. The close button hides it again.
    Vey_FunctionMainWnd::setRoleInfoPanelVisable(true);
    return true;
}

void Vey_LayerWorldKingGuess::bind(LayoutBinder& layout) {
    layout.member("m_pTitle", title_);
    layout.member("scale9sprite", frame_);
    layout.member("m_pProcessNodeLeft", oddBar_);
    layout.member("m_pProcessNodeRight", evenBar_);
    layout.member("m_pGuessNumLeft", oddCount_);
    layout.member("m_pGuessNumRight", evenCount_);
    // The six stakes share one numbering: 0 to 2 are the left, odd side and 3 to 5 the right, even
    // side. Buttons, amounts and the source's stakes must all keep to it.
    for (size_t index = 0; index < 3; ++index) {
        layout.member(format("m_pBtnLeft%d", index), buttons_[index]);
        layout.member(format("m_pBtnRight%d", index), buttons_[index + 3]);
        layout.member(format("m_pTtfLeft%d", index), amounts_[index]);
        layout.member(format("m_pTtfRight%d", index), amounts_[index + 3]);
    }
    // Makes the click handler for one stake. The index is captured by value because the loop
    // variable is gone by the time of a click, and the amount is read only then. Index 4, the
    // middle button on the right, stakes getStakes()[4] on side 1.
    const auto stake = [this](size_t index) {
        return [this, index] { confirmGuess(source_->getStakes()[index], index < 3 ? 0 : 1); };
    };
    for (size_t index = 0; index < 3; ++index) {
        layout.button(format("onClickBtnLeft%d", index), stake(index));
        layout.button(format("onClickBtnRight%d", index), stake(index + 3));
    }
    layout.button("onCloseClick", [this] {
        Vey_FunctionMainWnd::setRoleInfoPanelVisable(false);
        popLayer(Reset::no);
    });
}

void Vey_LayerWorldKingGuess::disableAll() {
    for (MenuItem* button : buttons_) button->setEnabled(false);
}

void Vey_LayerWorldKingGuess::onResetWnd() {
    if (!source_) return;
    const Vey_WorldKingGuessInfo& guess = source_->getGuessInfo();
    oddCount_->setText(shown::count(guess.guessOddNum));
    evenCount_->setText(shown::count(guess.guessEvenNum));
    const auto [odd, even] = guessShares(guess.guessOddNum, guess.guessEvenNum);
    oddBar_->setPercentage(odd);
    evenBar_->setPercentage(even);
    const std::array<uint32_t, 6>& stakes = source_->getStakes();
    for (size_t index = 0; index < stakes.size(); ++index)
        amounts_[index]->setText(shown::count(stakes[index]));
    // Which buttons stay usable depends on the stake already placed, its side, the amounts and
    // whether the battlefield is open. The result follows the same numbering as buttons_.
    const std::array<bool, 6> enabled =
        guessButtons(guess.guessCoin, guess.guessType, stakes, source_->getInfo().isOpen);
    for (size_t index = 0; index < enabled.size(); ++index) buttons_[index]->setEnabled(enabled[index]);
}

// True means that the request was sent, not that the guess was accepted. A guess already placed or
// too few coins ends it with a message and false.
bool Vey_LayerWorldKingGuess::confirmGuess(uint32_t coins, uint8_t side) {
    if (!source_) return false;
    if (source_->getGuessInfo().guessCoin != 0) {
        Zan_Message::showMessage("已经竞猜");
        return false;
    }
    if (Zan_RoleData::getInstance()->getCoin() < static_cast<int64_t>(coins)) {
        Zan_Message::showMessage("金币不足");
        return false;
    }
    // Remembered before sending, since the reply handler needs both values to update the shared
    // info.
    pendingCoins_ = coins;
    pendingSide_ = side;
    Zan_Message::showWait();
    source_->cs_alien_guess(coins, side);
    // Keeps a second stake from being clicked while the first is still unanswered.
    disableAll();
    return true;
}
