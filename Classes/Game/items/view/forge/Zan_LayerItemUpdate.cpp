/*
 * Levels a piece once or as far as it goes, and lets the player swipe through the pieces worn
 * beside it. uid_ is the piece on show; showItem moves it and drops animations still pending for
 * the one before. When a reply arrives, its gains join a queue that is played step by step:
 * startStep runs the sparks, playStep shows the badge and the timeline, whose end calls startStep
 * again. The redraw subtracts the gains still queued, so the level on screen climbs along with the
 * animation.
 */
#include "Game/items/view/forge/Zan_LayerItemUpdate.h"

#include "Common/Lookup.h"
#include "Common/audio/Zan_Audio.h"
#include "Common/description/Zan_DescriptionCommonTable.h"
#include "Common/text/Format.h"
#include "Game/items/data/ForgeRules.h"
#include "Game/items/data/ItemGrowthMessages.h"
#include "Game/items/data/ItemLines.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/view/ItemLooks.h"
#include "Game/items/view/Zan_ItemCard.h"
#include "Game/items/view/forge/ForgeLooks.h"
#include "Game/player/data/Currency.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/data/Zan_TeamData.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "engine/controls/Button.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace {

// Treats a piece without a template as missing, which lets the callers use getTemplete() untested.
const ItemData* findPiece(uint64_t uid) {
    const ItemData* piece = ItemManager::getInstance()->getItemDataByUID(uid);
    return piece && piece->getTemplete() ? piece : nullptr;
}

/// All that its monster wears, if that stands in the line-up.
std::vector<uint64_t> piecesBeside(uint64_t uid) {
    const ItemData* piece = findPiece(uid);
    const auto* team = Zan_TeamData::getInstance();
    // A piece that is not worn, or whose monster is outside the main team, stands alone in the
    // strip.
    if (!piece || !piece->getUsed() || !team->IsInMainTeam(piece->itemGerID)) return {uid};
    std::vector<uint64_t> pieces;
    for (const ItemData* worn :
         team->getTeamData(static_cast<int>(team->getGerPosByGerID(piece->itemGerID))).items) {
        // Runes have a window of their own.
        if (worn && !isRune(worn->itemType)) pieces.push_back(worn->itemUID);
    }
    // The result always contains uid, even when the line-up does not list it or it is a rune. init
    // relies on this to turn the search for it into a valid page.
    return contains(pieces, uid) ? pieces : std::vector{uid};
}

}  // namespace

void Zan_LayerItemUpdate::init() {
    loadLayout("ccbfiles/gui_enhance_itemlevel.ccbi");
    onArrival({ItemReinforceResult::id, ItemMaxReinforceResult::id}, [this] { playGains(); });
    // A rank that falls back changes the name and the values of each level.
    redrawOn({ItemUpdateRank::id});
    pieces_ = piecesBeside(uid_);
    const int page = static_cast<int>(std::ranges::find(pieces_, uid_) - pieces_.begin());
    strip_.setOnPageChanged([this](int shown) { showItem(shown); });
    strip_.setPage(page);
    strip_.show(stripHolder_, pieces_.size(),
                [this](int index) { return Zan_ItemCard::create(pieces_[index]); });
    // Sets up the arrows, the buttons and the first drawing for the opening page, without waiting
    // for a swipe.
    showItem(page);
}

void Zan_LayerItemUpdate::bind(LayoutBinder& layout) {
    layout.member("ItemName", name_);
    layout.member("level", level_);
    layout.member("cost", cost_);
    layout.member("Enhance", buttons_[0]);
    layout.member("AutoEnhance", buttons_[1]);
    layout.member("preAnim", sparks_);
    layout.members("n{}", badges_);
    layout.members("EffetType{}", attributeIcons_);
    layout.members("atrrdes{}", attributeTexts_);
    layout.member("m_pNodeScroller", stripHolder_);
    layout.member("m_pSpLeft", leftArrow_);
    layout.member("m_pSpRight", rightArrow_);
    layout.button("onUpdateClick", [this] { levelUp(false); });
    layout.button("onAutoUpdateClick", [this] { levelUp(true); });
    layout.button("onCloseClick", [this] { popLayer(Reset::yes); });
}

void Zan_LayerItemUpdate::onEnter() {
    Zan_LayerWindow::onEnter();
    showHeaderAndCommandBar();
}

void Zan_LayerItemUpdate::showItem(int page) {
    uid_ = pieces_[page];
    leftArrow_->setVisible(page > 0);
    // std::ssize gives a signed count to compare with the int page. With three pieces the right
    // arrow shows on pages 0 and 1 and goes on page 2.
    rightArrow_->setVisible(page + 1 < std::ssize(pieces_));
    gains_.clear();
    sparks_->stop();
    // With the queue just emptied this ends a running animation: it cancels the frame timer, hides
    // the badges and frees the buttons on the next redraw.
    playStep();
}

void Zan_LayerItemUpdate::onResetWnd() {
    const ItemData* piece = findPiece(uid_);
    // Comes before showCost, which may disable the buttons again but does not enable them.
    for (Button* button : buttons_) button->setEnabled(piece && !animating_);
    if (!piece) return;
    const ItemTemplete& kind = *piece->getTemplete();
    // The item already has its final level, so the gains not yet played are taken off. At level 20
    // with gains of 3 and 2 queued this gives 15, then 18 once the first is taken out, and 20 at
    // the end.
    const auto level = static_cast<uint16_t>(
        std::accumulate(gains_.begin(), gains_.end(), uint16_t{piece->itemLevel}, std::minus()));
    showName(*piece);
    NSGameHelper::setQualityColor(name_, kind.itemStar);
    level_->setText(shown::level(level));
    showAttributeLines(*piece, kind, level);
    // At the trainer's level both buttons only say so.
    for (Button* button : buttons_)
        button->setGreyed(piece->itemLevel >= Zan_RoleData::getInstance()->getLevel());
    // This is the price of one step from the level on show, so it climbs with the animation as
    // well.
    const uint32_t cost = levelUpCost(kind, level);
    const bool affordable = forgeFunds(kind) >= cost;
    cost_->setColor(affordable ? colors::white : colors::red);
    showCost(cost, affordable);
}

void Zan_LayerItemUpdate::showName(const ItemData& piece) {
    name_->setText(refinedName(piece, piece.itemRank));
}

void Zan_LayerItemUpdate::showCost(uint32_t cost, bool affordable) {
    // A monster's piece that cannot be paid for loses both buttons; the trainer's window overrides
    // this and answers the tap with a message.
    NSGameHelper::LabelFormatNumber(cost_, cost);
    if (affordable) return;
    for (Button* button : buttons_) button->setEnabled(false);
}

void Zan_LayerItemUpdate::showAttributeLines(const ItemData& piece, const ItemTemplete& kind, int level) {
    constexpr int lastAnimatedPreview = 99;
    // The value of the next level is shown only below the trainer's level: at trainer level 50 a
    // piece at 49 has a preview and one at 50 has none. While a trainer's piece is animated, it is
    // also left out above level 99.
    const bool previews = level < Zan_RoleData::getInstance()->getLevel() &&
                          !(animating_ && isTrainerEquipment(piece.itemType) && level > lastAnimatedPreview);
    const std::vector<eItem_Attribute_Type> types = leadingAttributes(kind);
    for (size_t line = 0; line < attributeTexts_.size(); ++line) {
        const DescriptionCommonUnit* entry =
            line < types.size() ? attributeEntry(kind, types[line]) : nullptr;
        attributeIcons_[line]->setVisible(entry != nullptr);
        attributeTexts_[line]->setVisible(entry != nullptr);
        // A line without an attribute, or whose attribute has no description entry, stays hidden
        // and keeps its old text.
        if (!entry) continue;
        ItemManager::setSpriteFrame(attributeIcons_[line], entry->queryValue("Icon").toString());
        std::string text = attributeText(kind, types[line], level, piece.itemRank);
        // Only the value is appended, without the attribute's name, as in "攻击: 120->125".
        if (previews) text += "->" + attributeValueText(kind, types[line], level + 1, piece.itemRank);
        attributeTexts_[line]->setText(text);
    }
}

void Zan_LayerItemUpdate::levelUp(bool asFarAsPossible) {
    // Done on the tap itself, before the checks below, and for the single-level button only.
    if (!asFarAsPossible) completeOpenTutorialStep();
    const ItemData* piece = findPiece(uid_);
    if (!piece) return dirty();
    // Tested against the real level, not the animated one, by the same rule that greys the
    // buttons.
    if (piece->itemLevel >= Zan_RoleData::getInstance()->getLevel())
        return Zan_Message::showMessage("装备的等级已经达到当前训练师等级。");
    auto* items = ItemManager::getInstance();
    asFarAsPossible ? items->cs_item_max_reinforce(uid_, piece->itemGerID)
                    : items->cs_item_reinforce(uid_, piece->itemGerID);
}

// The gains, one after another

void Zan_LayerItemUpdate::playGains() {
    const auto* items = ItemManager::getInstance();
    // The player may have swiped on since the request.
    if (items->getEnhanceItemUid() == uid_)
        std::ranges::copy(items->getEnhanceLevelList(), std::back_inserter(gains_));
    // Gains that arrive during an animation only join the queue; the step that is playing picks
    // them up when it ends.
    if (!animating_) startStep();
}

void Zan_LayerItemUpdate::startStep() {
    // The end of the chain: playStep with an empty queue clears animating_ and hides the badge.
    if (gains_.empty()) return playStep();
    animating_ = true;
    sparks_->restart();
    // Polls for the end of the sparks. Sparks that run without end would hold up the queue for
    // good, so they count as finished at once.
    timers().everyFrame("sparks", [this] {
        if (!sparks_->isActive() || !sparks_->isFinite()) playStep();
    });
    dirty();
}

void Zan_LayerItemUpdate::playStep() {
    // The timer calls this method, so it must go first, or each further frame would play another
    // step.
    timers().cancel("sparks");
    dirty();
    animating_ = !gains_.empty();
    // Any gain shows a badge: 0 is raised to the first, and a gain beyond biggestBadge gets the
    // biggest. Only a plain 0, passed when nothing is left to play, hides them all.
    showBadge(animating_ ? std::clamp<size_t>(gains_.front(), 1, biggestBadge) : 0);
    if (!animating_) return timelines()->setOnComplete({});
    // Removed only after the badge has read it; from here on the level on show includes this gain.
    gains_.pop_front();
    timelines()->setOnComplete(guarded(this, &Zan_LayerItemUpdate::startStep));
    timelines()->play("EnhanceAnimation");
    playSound(Sound::equipLevelUp);
}

void Zan_LayerItemUpdate::showBadge(size_t gain) {
    // Badges count from 1 while the array counts from 0, so a gain of 3 lights badges_[2].
    for (size_t badge = 0; badge < badges_.size(); ++badge) badges_[badge]->setVisible(badge + 1 == gain);
}

// The trainer's equipment

void Vey_LayerRoleItemUpdate::init() {
    // Has to run first, since it loads the layout that provides the members used below.
    Zan_LayerItemUpdate::init();
    title_->setText("训练师装备强化");
    currency_->setText("徽章:");
    NSGameHelper::setItemIconDetailByTid(CurrencyItem::reputation, 0,
                                         {.picture = currencyIcon_, .frame = currencyFrame_});
}

void Vey_LayerRoleItemUpdate::bind(LayoutBinder& layout) {
    Zan_LayerItemUpdate::bind(layout);
    layout.member("m_pTitle", title_);
    layout.member("m_pReputation", currency_);
    layout.member("m_pCostIcon", currencyIcon_);
    layout.member("m_pCostSprite", currencyFrame_);
}

void Vey_LayerRoleItemUpdate::showName(const ItemData& piece) {
    // The trainer's pieces show their bare name here, without the rank that the base class works
    // into it.
    name_->setText(piece.getTemplete()->name);
}

void Vey_LayerRoleItemUpdate::showCost(uint32_t cost, bool affordable) {
    cost_->setText(shown::count(cost));
    // The buttons stay enabled, unlike in the base class; levelUp reads this flag, set by the
    // latest redraw, to explain a refusal.
    enough_ = affordable;
}

void Vey_LayerRoleItemUpdate::levelUp(bool asFarAsPossible) {
    // Without enough badges the base method is not called, so no request goes out and the open
    // tutorial step is not completed.
    enough_ ? Zan_LayerItemUpdate::levelUp(asFarAsPossible) : Zan_Message::showMessage("徽章不足。");
}
