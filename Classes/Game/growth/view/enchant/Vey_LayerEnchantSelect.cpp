/*
 * Lets the player pick a worn piece and hands it to the enchant window that opened this one. The
 * line-up becomes cards on a carousel; when a turn ends, its callback leads to showWearer, which
 * picks a piece and has showPieces draw the rest. A card's tag is its line-up slot, and that tag
 * is the link back to the team data. Taps on a piece arrive as a notification that updates
 * selectedItem_, and OnOKClick passes this uid on with the wearer's type.
 */
#include "Game/growth/view/enchant/Vey_LayerEnchantSelect.h"

#include "Game/growth/view/enchant/Vey_EnchantMain.h"
#include "Game/growth/view/enchant/Zan_LayerCireCleChange.h"
#include "Game/items/data/ItemMessages.h"
#include "Game/items/data/Vey_EnchantManage.h"
#include "Game/items/view/rows/BagIcons.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/monsters/view/Zan_NodeGerCard.h"
#include "Game/player/data/Zan_TeamData.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "Game/ui/view/placement.h"
#include "engine/core/Notifications.h"
#include "engine/nodes/Label.h"

// The layout comes first because addCarousel reads the marks that it binds. The carousel reports a
// choice after a turn but not at the start, so the first wearer is shown by hand.
Vey_LayerEnchantSelect::Vey_LayerEnchantSelect(uint64_t gerUid, uint64_t itemUid) : givenItem_(itemUid) {
    loadLayout("ccbfiles/gui_enchant_select.ccbi");
    addCarousel(gerUid);
    showWearer(carousel_ ? carousel_->getChoose() : nullptr);
    // A rank that falls back changes a piece's badge; the selection stays.
    onArrival({ItemUpdateRank::id}, [this] { showPieces(); });
}

void Vey_LayerEnchantSelect::bind(LayoutBinder& layout) {
    layout.members("node{}", marks_);
    layout.members("m_pEquipNode{}", equipNodes_);
    layout.member("m_pGerName", gerName_);
    layout.member("m_pGerEnchantType", gerType_);
    layout.button("onCloseClick", [this] { popLayer(Reset::yes); });
    layout.button("OnOKClick", &Vey_LayerEnchantSelect::OnOKClick);
}

void Vey_LayerEnchantSelect::onEnter() {
    Zan_LayerWindow::onEnter();
    setCommandBarVisible(false);
    // The notification's text carries the uid of the tapped piece. It is stored for OnOKClick and
    // for the next showPieces, which marks the icon by it.
    engine::observe(this, Vey_BagNodeIcon::selectionChanged,
                    [this](std::string_view uid) { selectedItem_ = Vey_BagNodeIcon::selectedValue(uid); });
}

void Vey_LayerEnchantSelect::onExit() {
    engine::stopObserving(this, Vey_BagNodeIcon::selectionChanged);
    Zan_LayerWindow::onExit();
}

// Slots without a monster are skipped, so a card's index can differ from its slot: monsters in
// slots 0, 2 and 3 give the cards 0, 1 and 2.
std::vector<Vey_LayerEnchantSelect::Card> Vey_LayerEnchantSelect::cardsOfLineUp() {
    std::vector<Card> cards;
    for (int index = 0; index < static_cast<int>(teamSize); ++index) {
        if (const GerData* monster = Zan_TeamData::getInstance()->getTeamData(index).ger)
            cards.push_back({index, monster->gerID, monster->typeID, monster->quallity});
    }
    return cards;
}

// Replaces any earlier carousel. A monster that is not in the line-up, such as uid 0, puts the
// first card in front; an empty line-up leaves carousel_ null.
void Vey_LayerEnchantSelect::addCarousel(uint64_t startGer) {
    if (carousel_) carousel_->removeFromParent();
    carousel_ = nullptr;
    cards_ = cardsOfLineUp();
    const auto start = std::ranges::find(cards_, startGer, &Card::uid);
    if (cards_.empty()) return;

    constexpr float headroom = 400;
    constexpr int framesPerTurn = 10;
    const Point left = marks_[0]->toWorld({}), middle = marks_[1]->toWorld({}),
                right = marks_[2]->toWorld({});
    const Size ellipse{right.x - left.x, 2 * (right.y - middle.y)};
    std::vector<Ref<Node>> nodes;
    // The tag keeps the slot, since showWearer and onResetWnd get back a node and not an index
    // into cards_.
    for (const Card& card : cards_) nodes.emplace_back(Zan_NodeGerCard::create(card.uid))->setTag(card.slot);
    auto* carousel = addChild(make<Zan_LayerCireCleChange>(
        ellipse, nodes.front()->getContentSize(),
        start == cards_.end() ? 0 : static_cast<int>(start - cards_.begin()), nodes));
    carousel_ = carousel;
    carousel->setAddHieght(headroom);
    carousel->setSpeed(framesPerTurn);
    carousel->setPosition(middle - carousel->getContentSize().center());
    carousel->setCallBack(guarded(this, [this](Node* card) { showWearer(card); }));
}

void Vey_LayerEnchantSelect::onResetWnd() {
    // New cards, with the monster that was in front still in front, or else the first.
    if (cardsOfLineUp() != cards_) addCarousel(shownWearer_);
    // During a turn this is still the card that was in front before it, because the carousel
    // changes its choice when the turn ends.
    const Node* card = carousel_ ? carousel_->getChoose() : nullptr;
    const TeamDataStruct slot =
        card ? Zan_TeamData::getInstance()->getTeamData(card->getTag()) : TeamDataStruct{};
    // With nothing selected, uid 0 matches no piece, so the redraw goes through showWearer and can
    // pick up a piece put on since.
    const bool stillWorn = std::ranges::any_of(
        std::span(slot.items).subspan(1, equipNodes_.size()),
        [this](const ItemData* piece) { return piece && piece->itemUID == selectedItem_; });
    // Another monster in front, or a piece that it no longer wears, is chosen for as on a turn.
    if (!slot.ger || slot.ger->gerID != shownWearer_ || !stillWorn) return showWearer(card);
    shownSlot_ = card->getTag();
    showPieces();
}

// Resets the selection for a new wearer. It ends with showPieces, which needs the slot and the
// selection set here.
void Vey_LayerEnchantSelect::showWearer(const Node* card) {
    shownSlot_ = card ? card->getTag() : -1;
    const TeamDataStruct slot =
        shownSlot_ >= 0 ? Zan_TeamData::getInstance()->getTeamData(shownSlot_) : TeamDataStruct{};
    shownWearer_ = slot.ger ? slot.ger->gerID : 0;
    selectedItem_ = 0;
    for (const ItemData* piece : std::span(slot.items).subspan(1, equipNodes_.size())) {
        // The first worn piece is taken, then replaced if the given one turns up later. With
        // pieces 11, 12 and 13 and 12 given, the choice goes from 11 to 12 and stays there;
        // without a match it stays 11.
        if (piece && (selectedItem_ == 0 || piece->itemUID == givenItem_)) selectedItem_ = piece->itemUID;
    }
    showPieces();
}

void Vey_LayerEnchantSelect::showPieces() {
    const TeamDataStruct slot =
        shownSlot_ >= 0 ? Zan_TeamData::getInstance()->getTeamData(shownSlot_) : TeamDataStruct{};
    const auto pieces = std::span(slot.items).subspan(1, equipNodes_.size());
    for (size_t position = 0; Node * holder : equipNodes_) {
        holder->removeAllChildren();
        // Entries 1 to 6 of items fill equipNodes_ 0 to 5. The position advances before the null
        // check, so a missing piece leaves its own place empty and the later ones do not move up.
        const ItemData* piece = pieces[position++];
        if (!piece) continue;
        const auto icon = make<Vey_BagEquipIcon>(*piece, Vey_BagNodeIcon::Use::enchantGrid,
                                                 Vey_BagEquipIcon::WornMark::hidden);
        icon->checkIsSelct(selectedItem_);
        addCentered(*holder, icon);
    }

    const GerTemplete* kind = slot.ger ? slot.ger->getTemplete() : nullptr;
    // Becomes 0 without a monster, and is what OnOKClick gives the enchant window as the type to
    // propose.
    wearerType_ = kind ? kind->enchantType : 0;
    gerName_->setVisible(kind != nullptr);
    gerType_->setVisible(kind != nullptr);
    if (!kind) return;
    NSGameHelper::setNameByStar(gerName_, Zan_GerManager::getInstance()->getGerRealName(slot.ger->gerID),
                                kind->star);
    gerType_->setText(Vey_EnchantManage::convertEnchantTypeToChinese(wearerType_) + "精灵");
    gerType_->setColor(Vey_EnchantManage::getEnchantTypeColor(wearerType_));
}

void Vey_LayerEnchantSelect::OnOKClick() {
    if (selectedItem_ == 0) return Zan_Message::showMessage("还没有选择装备");
    auto* enchant = dynamic_cast<Vey_EnchantMain*>(getLogicParent());
    if (!enchant) return;
    // Both setters just store their value, so they run before the pop, while the enchant window is
    // at hand as the logical parent.
    enchant->setSelectEnchantItemUid(selectedItem_);
    enchant->setCurrentSpriteEnchant(wearerType_);
    popLayer(Reset::yes);
}
