/*
 * Draws the row of a monster or piece that can be chosen and reports the choice to an ancestor
 * that is a Vey_NodeSelectDelegate. create picks the subclass by kind, whose constructor loads its
 * layout and then draws. Each subclass fills its own texts in onResetWnd and leaves name, stars
 * and icon to showHeading. The setters for buttons and menus let an owner adapt the row, and they
 * do nothing where the layout lacks the part.
 */
#include "Game/monsters/view/pickers/Vey_NodeSelect.h"

#include "Common/description/Zan_GameInfo.h"
#include "Common/text/Format.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/view/Zan_NodeItem.h"
#include "Game/items/view/rows/BagIcons.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/monsters/view/Zan_NodeGer.h"
#include "Game/monsters/view/list/Vey_BagSpriteIcon.h"
#include "Game/ui/data/Zan_TutorialManager.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "Game/ui/view/placement.h"
#include "engine/controls/Button.h"
#include "engine/controls/Menu.h"
#include "engine/nodes/Sprite.h"

namespace {

// onResetWnd skips an attribute whose type lies outside 1 to 26.
constexpr eItem_Attribute_Type firstAttribute{1}, lastAttribute{26};

/// Stops at the first child of another kind.
template <class Control>
void showControls(const Member<Node>& holder, bool visible) {
    if (!holder) return;
    for (Node* child : holder->getChildren()) {
        if (!dynamic_cast<Control*>(child)) return;
        child->setVisible(visible);
    }
}

// Null without the holder or without a child of that tag, so the setters by tag need no check of
// their own.
Node* childOf(const Member<Node>& holder, int tag) {
    return holder ? holder->getChildByTag(tag) : nullptr;
}

// Percentages are held in hundredths: 1250 becomes 12.50%, while a plain value of 1250 stays 1250
// without decimals.
std::string attributeText(eItem_Attribute_Type type, float value) {
    return isShownAsPercentage(type) ? format("%.2f%% ", value / 100) : format("%.0f", value);
}

}  // namespace

// Only the monster row takes the guide; for equipment it is dropped. A kind that is neither gives
// null.
Ref<Vey_NodeSelect> Vey_NodeSelect::create(ComposeKind kind, uint64_t uid, Icon icon, Guide guide) {
    switch (kind) {
        case ComposeKind::monster: return make<Vey_NodeMonsterSelect>(uid, icon, guide);
        case ComposeKind::equipment: return make<Vey_NodeItemsSelect>(uid, icon);
        default: return nullptr;
    }
}

// The size comes from the layout, so a row is built just to be measured. Uid 0 will do, since both
// onResetWnd methods accept a uid without data. An unknown kind has an empty size.
Size Vey_NodeSelect::getUintSize(ComposeKind kind) {
    const Ref<Vey_NodeSelect> blank = create(kind, 0);
    return blank ? blank->getNodeSize() : Size{};
}

void Vey_NodeSelect::bind(LayoutBinder& layout) {
    layout.member("btn_1", button_);
    layout.member("name", name_);
    layout.member("IconPos", iconHolder_);
    layout.member("menu_text", menuText_);
    layout.member("node_menus", menus_);
    layout.member("node_buttons", buttons_);
    stars_.bind(layout);
}

void Vey_NodeSelect::showHeading(std::string_view name, int star, const Ref<Node>& icon) {
    name_->setText(name);
    NSGameHelper::setQualityColor(name_, star);
    setStar(star);
    // A redraw would otherwise put the new icon on top of the old one.
    iconHolder_->removeAllChildren();
    addCentered(*iconHolder_, icon);
}

void Vey_NodeSelect::tellDelegate() {
    auto* delegate = findAncestor<Vey_NodeSelectDelegate>();
    if (!delegate) return;
    // isInputed_ tells whether the row stands for an entry already put in, and so which of the two
    // callbacks the delegate gets.
    isInputed_ ? delegate->onInputedNodeSelected(uid_, kind_) : delegate->onNodeSelected(uid_, kind_);
}

Button* Vey_NodeSelect::getButton() const {
    return button_;
}

void Vey_NodeSelect::setButtonVisable(bool visible) {
    showControls<Button>(buttons_, visible);
}

void Vey_NodeSelect::setButtonVisableByTag(bool visible, int tag) {
    if (Node* button = childOf(buttons_, tag)) button->setVisible(visible);
}

void Vey_NodeSelect::setButtonEnableByTag(bool enabled, int tag) {
    if (auto* button = dynamic_cast<Button*>(childOf(buttons_, tag))) button->setEnabled(enabled);
}

void Vey_NodeSelect::setMenuVisable(bool visible) {
    showControls<Menu>(menus_, visible);
}

void Vey_NodeSelect::setMenuVisableByTag(bool visible, int tag) {
    if (Node* menu = childOf(menus_, tag)) menu->setVisible(visible);
}

void Vey_NodeSelect::setMenuText(std::string_view text) {
    if (menuText_) menuText_->setText(text);
}

// Monsters

Vey_NodeMonsterSelect::Vey_NodeMonsterSelect(uint64_t uid, Icon icon, Guide guide)
    : Vey_NodeSelect(ComposeKind::monster, uid, icon) {
    // Called here and not in the constructor of Vey_NodeSelect, where virtual calls would not yet
    // reach this class's bind and onResetWnd. Vey_NodeItemsSelect does the same.
    loadLayout("ccbfiles/obj_general_unit4.ccbi");
    if (guide == Guide::no) tutorialAnchors().clear();
    redrawIfDirty();
}

void Vey_NodeMonsterSelect::bind(LayoutBinder& layout) {
    Vey_NodeSelect::bind(layout);
    layout.member("text_attack", attack_);
    layout.member("text_hp", hp_);
    layout.button("onButton1Clicked", &Vey_NodeMonsterSelect::onButton1Clicked);
}

void Vey_NodeMonsterSelect::onResetWnd() {
    const GerData* monster = Zan_GerManager::getInstance()->getGerDataByUID(getSelectUID());
    // Without its monster the row only blanks the name and leaves the rest as the layout or the
    // last drawing had it.
    if (!monster) return name_->setText("  ");
    attack_->setText(std::to_string(monster->attack));
    hp_->setText(std::to_string(monster->hpMax));
    const GerTemplete* kind = monster->getTemplete();
    // Name, star and icon wait for the template; attack and HP come from the monster itself and
    // are already set.
    if (!kind) return;
    Ref<Node> icon = Zan_NodeGer::create(monster->gerID);
    if (usesBagIcon()) icon = make<Vey_BagSpriteIcon>(*monster, Vey_BagNodeIcon::Use::plain);
    showHeading(kind->nameAtRank(monster->quallity, ""), kind->star, icon);
}

void Vey_NodeMonsterSelect::onButton1Clicked() {
    auto* guide = Zan_TutorialManager::getInstance();
    // The guide comes first, because telling the delegate can close the window that holds this
    // row.
    if (guide->getIsOpen()) guide->triggerComplete();
    tellDelegate();
}

// Items

Vey_NodeItemsSelect::Vey_NodeItemsSelect(uint64_t uid, Icon icon)
    : Vey_NodeSelect(ComposeKind::equipment, uid, icon) {
    loadLayout("ccbfiles/obj_item_unit2.ccbi");
    redrawIfDirty();
}

void Vey_NodeItemsSelect::bind(LayoutBinder& layout) {
    Vey_NodeSelect::bind(layout);
    // The layout counts these from 1: EffetType1 goes with EffetType1Des. The number goes up in
    // the second call, so the two calls must keep their order.
    for (int number = 1; AttrPair & pair : attributes_) {
        layout.member(format("EffetType%d", number), pair.icon);
        layout.member(format("EffetType%dDes", number++), pair.value);
    }
    layout.button("onTreChooseClicked", &Vey_NodeItemsSelect::tellDelegate);
}

void Vey_NodeItemsSelect::onResetWnd() {
    // Hidden first, so that a piece with fewer attributes, or one that is gone, leaves no old pair
    // on view.
    for (AttrPair& pair : attributes_) pair.setVisible(false);
    const auto* items = ItemManager::getInstance();
    const ItemData* item = items->getItemDataByUID(getSelectUID());
    const ItemTemplete* kind = item ? item->getTemplete() : nullptr;
    if (!kind) return;
    Ref<Node> icon = Zan_NodeItem::create(item->itemUID);
    if (usesBagIcon()) icon = make<Vey_BagEquipIcon>(*item, Vey_BagNodeIcon::Use::plain);
    showHeading(items->realName(item->itemUID, true), kind->itemStar, icon);

    // Moves on only when an attribute is shown, so a skipped type leaves no gap: types 2, 5 and 30
    // fill two pairs, with 2 and 5. Once the pairs run out, the remaining attributes are not
    // shown.
    auto pair = attributes_.begin();
    for (const auto& [type, base] : kind->atrributeMap) {
        if (type < firstAttribute || type > lastAttribute || pair == attributes_.end()) continue;
        // Trainer equipment has its attributes described in a table of its own.
        const auto* entry = isTrainerEquipment(kind->itemType) ? getTrainerAttributeCommon(type)
                                                               : getItemAttributeCommon(type);
        // Without an entry the icon keeps its frame, and the value is still shown.
        if (entry) ItemManager::setSpriteFrame(pair->icon, entry->queryValue("Icon").toString());
        // The piece is passed along with the type, so the figure is this piece's own and not
        // simply the base from the map.
        pair->value->setText(attributeText(type, kind->getAtrribute(type, item)));
        (pair++)->setVisible(true);
    }
}

void Vey_NodeItemsSelect::AttrPair::setVisible(bool visible) {
    icon->setVisible(visible);
    value->setVisible(visible);
}
