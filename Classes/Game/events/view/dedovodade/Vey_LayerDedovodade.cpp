/*
 * Runs the card game as a chain of animations, each step started by the end of the one before.
 * onRefreshClick() turns the faces down, onRereshStart() shuffles, and onRereshOver() frees the
 * table for a tap on a back, which sends the card's position. The reply leads to onPicked(), which
 * turns that card up; toCallAll() then turns up the others and frees the table again. Cards and
 * prices are read from the manager at each step, while won_, busy_ and facesShown_ hold the
 * table's own state. A blocking layer keeps touches off while things move.
 */
#include "Game/events/view/dedovodade/Vey_LayerDedovodade.h"

#include "Common/text/Format.h"
#include "Game/events/Vey_DedovodadeManager.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/view/openItemDetail.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/monsters/view/openGerDetail.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "Game/ui/view/placement.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace {

// The layout's shuffle timelines are numbered from 1 to this.
constexpr int shuffleCount = 8;
/// The touch blocker while cards turn or shuffle.
constexpr int blockerTag = 951;
constexpr float hiddenSideScale = 0.1f;
constexpr std::string_view overText = "本次活动已结束";

// Looked up at each use instead of being kept, and null when there is no such entrance. Callers
// have to check it.
Vey_DedovodadeManager* cardEvent() {
    return findEntrance<Vey_DedovodadeManager>();
}

/// What the player has of a price's currency, item or monster. Experience is never counted.
int64_t ownedOf(const CardPrize& price) {
    // Diamonds are the sum of two balances, widened first so that the sum is made in 64 bits.
    // Experience gives 0, so a price in it shows as not affordable.
    const Zan_RoleData& role = *Zan_RoleData::getInstance();
    if (price.kind == RewardKind::monster)
        return Zan_GerManager::getInstance()->getGerNumByType(price.typeID);
    switch (price.typeID) {
        case CurrencyItem::coins: return role.getCoin();
        case CurrencyItem::diamonds: return int64_t{role.getGold()} + role.getGoldBoune();
        case CurrencyItem::reputation: return role.getReputation();
        case CurrencyItem::gerExp:
        case CurrencyItem::roleExp: return 0;
        default: return ItemManager::getInstance()->getItemEntityCount(price.typeID);
    }
}

/// The picture, name and star of a prize's template; false when it has none.
struct PrizeLook {
    std::string picture;
    std::string name;
    int star = 0;
};

// wantsCard chooses between a monster's card and its face picture; items have one icon and ignore
// it. Without a template the callers leave the earlier picture and name in place.
std::optional<PrizeLook> lookOf(const CardPrize& prize, bool wantsCard) {
    if (prize.kind == RewardKind::monster) {
        const GerTemplete* kind = Zan_GerManager::getInstance()->getGerTempleteByID(prize.typeID);
        if (!kind) return std::nullopt;
        return PrizeLook{wantsCard ? kind->getGerCard() : kind->getGerFace(), kind->getGerName(), kind->star};
    }
    const ItemTemplete* item = ItemManager::getInstance()->getItemTempleteByID(prize.typeID);
    if (!item) return std::nullopt;
    return PrizeLook{item->icon, item->name, item->itemStar};
}

// Splits by remainders: 93784 seconds are 1 day, 2 hours, 3 minutes and 4 seconds. Below 86400 the
// day part is dropped. The caller passes no negative values.
std::string timeLeftText(int64_t seconds) {
    constexpr int64_t minute = 60, hour = 60 * minute, day = 24 * hour;
    const int64_t h = seconds % day / hour, m = seconds % hour / minute, s = seconds % minute;
    return seconds < day ? format("%d时%d分%d秒", h, m, s)
                         : format("%d天%d时%d分%d秒", seconds / day, h, m, s);
}

}  // namespace

// A card

Vey_NodeDedovodade::Vey_NodeDedovodade() {
    loadLayout("ccbfiles/obj_dedovodade_unit.ccbi");
    // The node takes the size of its layout's size node, which centring it in its holder needs.
    setContentSize(size_->getContentSize());
    timelines()->setOnComplete(guarded(this, [this] { animationOver(); }));
}

void Vey_NodeDedovodade::bind(LayoutBinder& layout) {
    layout.member("m_pNodeSize", size_);
    layout.member("m_pNodeFont", face_);
    layout.member("m_pNodeBack", back_);
    layout.member("m_pNodeGet", got_);
    layout.member("m_pName", name_);
    layout.member("m_pNum", count_);
    layout.member("m_pCardSprite", picture_);
    layout.button("onCardClick", &Vey_NodeDedovodade::onCardClick);
}

// The won mark is set before the reward is read, so it is right even when the reward gives no
// prize. In that case the earlier prize data stays.
void Vey_NodeDedovodade::setObject(const Vey_TvCard_Info& card) {
    got_->setVisible(card.getIsTurnOver());
    const std::optional<CardPrize> prize = prizeOf(card.reward);
    if (!prize) return;
    kind_ = prize->kind;
    typeID_ = prize->typeID;
    if (const std::optional<PrizeLook> look = lookOf(*prize, false)) {
        NSGameHelper::setNameByStar(name_, look->name, look->star);
        NSGameHelper::setSpriteFrame(picture_, look->picture);
    }
    count_->setText(shown::count(prize->count));
}

// The flag changes when the turn starts, not when it ends. getIsFont() therefore tells the side a
// card is turning to, which keeps the table from turning the same card twice.
void Vey_NodeDedovodade::turnFont() {
    faceShown_ = true;
    timelines()->play("Default Timeline");
}

void Vey_NodeDedovodade::turnBack() {
    faceShown_ = false;
    timelines()->play("Default Timeline2");
}

void Vey_NodeDedovodade::setFaceShown(bool shown) {
    faceShown_ = shown;
    turnOver();
}

// Sets the exact end state, so a card is right whether or not a timeline has run: the shown side
// at scale 1, the other hidden at 0.1.
void Vey_NodeDedovodade::turnOver() {
    face_->setVisible(faceShown_);
    face_->setScale(faceShown_ ? 1 : hiddenSideScale);
    back_->setVisible(!faceShown_);
    back_->setScale(faceShown_ ? hiddenSideScale : 1);
}

void Vey_NodeDedovodade::animationOver() {
    // The callback is taken out before it is called, so it runs once and may itself set another
    // for the next turn without that being wiped.
    if (const auto callback = std::exchange(callback_, {})) callback();
    turnOver();
}

// A tap on a back is a pick and sends the card's tag, its position from 1 to 9. A tap on a face
// opens the details of the prize. Nothing here checks for a running animation; the table's
// blocking layer does that.
void Vey_NodeDedovodade::onCardClick() {
    if (!faceShown_) {
        if (Vey_DedovodadeManager* manager = cardEvent())
            manager->cs_tvcard_select(static_cast<int8_t>(getTag()));
        return;
    }
    if (kind_ == RewardKind::monster) return openGerDetailByType(typeID_, 1);
    if (kind_ != RewardKind::none) openItemDetailByType(typeID_);
}

// The table

Vey_LayerDedovodade::Vey_LayerDedovodade() {
    loadLayout("ccbfiles/obj_event_dedovodade.ccbi");
    timelines()->setOnComplete(guarded(this, [this] { onRereshOver(); }));
    timers().every("tickTime", 1, [this] { tickTime(); });
    // Called once directly so that the time is right before the timer first fires.
    tickTime();
    // Has to come before showRefresh(), because it counts won_.
    bindCards();
    showRefresh(won_ < cardCount);
    // Other results leave the table as it is, with the backs still there to be tapped.
    listen<TvCardSelectReply>([this](const TvCardSelectReply& reply) {
        if (reply.result == 1) onPicked();
    });
}

void Vey_LayerDedovodade::bind(LayoutBinder& layout) {
    layout.members("m_pNode{}", holders_);
    layout.member("m_pTimeCount", timeCount_);
    layout.member("m_pTip", tip_);
    layout.member("m_pCostNum", costNum_);
    layout.member("m_pNodeFree", free_);
    layout.member("m_pNodeCost", cost_);
    layout.member("m_pRefresh", refresh_);
    layout.member("m_pCostICon", costIcon_);
    layout.member("m_pCostStar", costStar_);
    layout.button("onRefreshClick", &Vey_LayerDedovodade::onRefreshClick);
}

// Rebuilds the table from the manager's records. Tags start at 1 because the pick request and
// getLastPos() count positions from 1, while cardAt() counts from 0. Places without a record get a
// null card, which the later loops skip.
void Vey_LayerDedovodade::bindCards() {
    const Vey_DedovodadeManager* manager = cardEvent();
    won_ = 0;
    for (int index = 0; index < cardCount; ++index) {
        holders_[index]->removeAllChildren();
        cards_[index] = nullptr;
        const Vey_TvCard_Info* record = manager ? manager->cardAt(index) : nullptr;
        if (!record) continue;  // A short table leaves its places empty.
        cards_[index] = make<Vey_NodeDedovodade>();
        cards_[index]->setObject(*record);
        cards_[index]->setTag(index + 1);
        addCentered(*holders_[index], cards_[index]);
        // A new card has its face flag set, so this shows the face at once, won or not.
        cards_[index]->turnOver();
        if (record->getIsTurnOver()) ++won_;
    }
}

void Vey_LayerDedovodade::toChange() {
    settleCards([](const Vey_TvCard_Info& card) { return card.getIsTurnOver(); });
}

// Jumps to the wanted sides without a timeline. It neither recounts won_ nor touches facesShown_.
void Vey_LayerDedovodade::settleCards(const std::function<bool(const Vey_TvCard_Info&)>& showsFace) {
    const Vey_DedovodadeManager* manager = cardEvent();
    for (int index = 0; index < cardCount; ++index) {
        const Vey_TvCard_Info* record = manager ? manager->cardAt(index) : nullptr;
        if (!cards_[index] || !record) continue;
        cards_[index]->setObject(*record);
        cards_[index]->setFaceShown(showsFace(*record));
    }
}

void Vey_LayerDedovodade::showRefresh(bool canRefresh) {
    refresh_->setVisible(canRefresh);
    tip_->setVisible(!canRefresh);
    // The tip's text is replaced only once all cards are won; before that the tip keeps the text
    // it had.
    if (won_ >= cardCount) tip_->setText(std::string(overText));
}

void Vey_LayerDedovodade::tickTime() {
    const Vey_DedovodadeManager* manager = cardEvent();
    // Without a manager, or after the end time, the clock stays at zero instead of going negative.
    const int64_t left = manager ? int64_t{manager->getEndTime()} - serverTime() : 0;
    timeCount_->setText(timeLeftText(std::max<int64_t>(left, 0)));
}

void Vey_LayerDedovodade::onResetWnd() {
    // The first pick is free, so the price appears once a card has been won.
    const bool isFree = won_ == 0;
    free_->setVisible(isFree);
    cost_->setVisible(!isFree);
    const Vey_DedovodadeManager* manager = cardEvent();
    if (isFree || !manager) return;
    // The number of won cards is the index of the next price: after 3 wins it is price 3, counted
    // from 0. With all 9 won it stays at the last one, 8.
    const Zan_RewardData* price = manager->getCost(std::min(won_, cardCount - 1));
    const std::optional<CardPrize> prize = price ? prizeOf(*price) : std::nullopt;
    if (!prize) return;
    if (const std::optional<PrizeLook> look = lookOf(*prize, true)) {
        NSGameHelper::setSpriteFrame(costIcon_, look->picture);
        NSGameHelper::setColorByStar(costStar_, look->star);
    }
    costNum_->setText(shown::count(prize->count));
    // Red means that the player has too little; having exactly the price is still white.
    costNum_->setColor(prize->count > ownedOf(*prize) ? colors::red : colors::white);
}

// A pick: the faces turn down and shuffle, one is picked, and all turn up again.

void Vey_LayerDedovodade::onRefreshClick() {
    const Vey_DedovodadeManager* manager = cardEvent();
    if (busy_ || !manager) return;
    if (facesShown_) {
        for (const Ref<Vey_NodeDedovodade>& card : cards_) {
            const Vey_TvCard_Info* record = card ? manager->cardAt(card->getTag() - 1) : nullptr;
            if (!record || record->getIsTurnOver()) continue;
            // busy_ is still false for the first card that turns, so that card alone gets the
            // callback and the shuffle starts once. With cards 1 and 2 won, it is card 3. Setting
            // busy_ before this test would leave the shuffle without a start.
            if (!busy_) card->setCallBack(guarded(this, [this] { onRereshStart(); }));
            card->turnBack();
            busy_ = true;
        }
        facesShown_ = false;
        refresh_->setVisible(false);
        tip_->setVisible(true);
    }
    if (busy_) block();
}

void Vey_LayerDedovodade::block() {
    // The tag test keeps a second layer from being added; onRereshOver() removes one, and another
    // would go on swallowing touches.
    if (!getChildByTag(blockerTag)) addChild(NSGameHelper::createDisableTouchLayer(), 0, blockerTag);
}

void Vey_LayerDedovodade::onRereshStart() {
    timelines()->play(format("donghua%d", shuffle_));
    // Steps from 1 to 8 and back to 1, since 8 % 8 + 1 is 1. Repeated rounds thus play different
    // shuffles.
    shuffle_ = shuffle_ % shuffleCount + 1;
}

// Ends both halves of a round: after the shuffle it lets the player pick, and after the last cards
// have turned up it lets him start again.
void Vey_LayerDedovodade::onRereshOver() {
    busy_ = false;
    removeChildByTag(blockerTag);
}

// Redraws the cards from their new records but turns up just the picked one. getLastPos() counts
// from 1, so 4 means index 3. A card that already shows its face is not turned again.
void Vey_LayerDedovodade::onPicked() {
    const Vey_DedovodadeManager* manager = cardEvent();
    if (!manager) return;
    won_ = 0;
    for (int index = 0; index < cardCount; ++index) {
        const Vey_TvCard_Info* record = manager->cardAt(index);
        if (!cards_[index] || !record) continue;
        cards_[index]->setObject(*record);
        if (!cards_[index]->getIsFont() && index + 1 == manager->getLastPos()) {
            // Taps are shut out from here until onRereshOver(), or a second pick could be sent
            // while the first is being revealed.
            block();
            cards_[index]->setCallBack(guarded(this, [this] { onRereshFont(); }));
            cards_[index]->turnFont();
        }
        if (record->getIsTurnOver()) ++won_;
    }
    dirty();
}

void Vey_LayerDedovodade::onRereshFont() {
    // This runs inside the picked card's animationOver(), which still has to settle its sides. The
    // timer lets that finish before the other cards start to turn.
    timers().once("toCallAll", 0, [this] { toCallAll(); });
}

// Turns up the cards that still show their backs and recounts won_, from which the redraw takes
// the next price.
void Vey_LayerDedovodade::toCallAll() {
    const Vey_DedovodadeManager* manager = cardEvent();
    if (!manager) return;
    won_ = 0;
    bool turned = false;
    for (int index = 0; index < cardCount; ++index) {
        const Vey_TvCard_Info* record = manager->cardAt(index);
        if (!cards_[index] || !record) continue;
        if (!cards_[index]->getIsFont()) {
            // One card is enough to report the end, as they all start together. The callback is
            // set before the turn begins.
            if (!turned) cards_[index]->setCallBack(guarded(this, [this] { onRereshOver(); }));
            cards_[index]->turnFont();
            turned = true;
        }
        if (record->getIsTurnOver()) ++won_;
    }
    if (turned) {
        facesShown_ = true;
        showRefresh(true);
    } else {
        // With no card left to turn there is no animation whose end could free the table, so it is
        // done directly and the tip says that the event is over.
        onRereshOver();
        showRefresh(false);
        tip_->setText(std::string(overText));
    }
    dirty();
}
