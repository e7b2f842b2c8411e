/*
 * Builds one row of a list, either for a formula in the bag or for an owned monster up for sale. A
 * static creator loads the layout, which binds the members, and then fills them once. A formula
 * row can offer composing until setForSale hands it a delegate. From then on the delegate holds
 * the selection, and the row only reports clicks and reads its tick back, so a rebuilt row shows
 * the same tick as the one before it.
 */
#include "Game/items/view/bag/Vey_NodeSaleUnit.h"

#include "Common/text/Format.h"
#include "Game/items/data/BagLists.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/data/MonsterFacts.h"
#include "Game/items/data/Vey_ComposeMgr.h"
#include "Game/items/view/Zan_NodeItem.h"
#include "Game/items/view/bag/Vey_LayerMixPackage.h"
#include "Game/items/view/bag/Zan_LayerListOther.h"
#include "Game/items/view/growthWindows.h"
#include "Game/items/view/rows/BagIcons.h"
#include "Game/player/data/MonsterNews.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "Game/ui/view/placement.h"
#include "engine/nodes/Label.h"

namespace {

constexpr Color lackingColor{255, 0, 0};
constexpr Color ownedColor{0, 255, 0};

/// Empty without a template.
std::string materialName(ComposeKind kind, uint16_t id) {
    // The kind decides what the id means: an item template for equipment, a monster kind
    // otherwise.
    if (kind == ComposeKind::equipment) return ItemManager::getInstance()->getItemNameByTid(id);
    return monsterKindName(id);
}

}  // namespace

Ref<Vey_NodeSaleUnit> Vey_NodeSaleUnit::createFormula(uint64_t uid, Icon icon) {
    const ItemData* item = ItemManager::getInstance()->getItemDataByUID(uid);
    if (!item) return nullptr;
    const auto row = make<Vey_NodeSaleUnit>("ccbfiles/obj_compose_jz.ccbi", uid);
    row->updataFormula(*item, icon);
    return row;
}

Ref<Vey_NodeSaleUnit> Vey_NodeSaleUnit::createMonster(uint64_t gerUid, uint16_t typeId) {
    const auto row = make<Vey_NodeSaleUnit>("ccbfiles/obj_handbook_jzsale.ccbi", gerUid);
    if (const std::string name = monsterKindName(typeId); !name.empty()) {
        row->name_->setText(name);
        NSGameHelper::setQualityColor(row->name_, monsterKindStar(typeId));
    }
    row->price_->setText("配置添加字段");
    return row;
}

Vey_NodeSaleUnit::Vey_NodeSaleUnit(std::string_view layout, uint64_t uid) : uid_(uid) {
    loadLayout(layout);
}

void Vey_NodeSaleUnit::bind(LayoutBinder& layout) {
    layout.member("m_pHeadNode", iconHolder_);
    layout.member("m_pItemName", name_);
    layout.member("m_pItemPrice", price_);
    layout.member("m_pDescLabel", description_);
    layout.member("m_pSaleNode", salePanel_);
    layout.member("m_pItemNode", composePanel_);
    layout.member("m_pUseBtn", composeButton_);
    layout.member("saleTick", tick_);
    layout.members("material{}", materialNames_);
    layout.members("materialNum{}", materialCounts_);
    stars_.bind(layout);
    layout.button("onCheck_Clicked", &Vey_NodeSaleUnit::onCheck_Clicked);
    layout.button("onFormulaClicked", &Vey_NodeSaleUnit::onFormulaClicked);
}

void Vey_NodeSaleUnit::updataFormula(const ItemData& item, Icon icon) {
    // Kept before the template check, because onFormulaClicked looks the formula up by this id.
    typeId_ = item.itemID;
    const ItemTemplete* kind = item.getTemplete();
    if (!kind) return;
    name_->setText(kind->name);
    NSGameHelper::setQualityColor(name_, kind->itemStar);
    price_->setText(std::to_string(kind->itemCost));
    description_->setText(kind->description);
    stars_.show(kind->itemStar);
    if (icon == Icon::bag) {
        addCentered(*iconHolder_, make<Vey_BagItemIcon>(item, Vey_BagNodeIcon::Use::plain));
    } else {
        addCentered(*iconHolder_, Zan_NodeItem::create(typeId_));
    }
    // An item without a compose template keeps the material labels and the button as the layout
    // has them.
    if (const auto* formula = Vey_ComposeMgr::getInstance()->getComposeTemplateByID(typeId_))
        showMaterials(*formula);
}

void Vey_NodeSaleUnit::showMaterials(const Vey_ComposeTemplate& formula) {
    const sMaterialsHelper materials(formula);
    composeButton_->setVisible(materials.enough);
    auto material = materials.need.begin();
    // The place and the material advance together, even past a material without a name. If the
    // second of three has none, its labels stay untouched and the third still goes to the third
    // place. Materials beyond the labels are not shown.
    for (size_t place = 0; place < materialNames_.size() && material != materials.need.end(); ++place) {
        const auto [id, need] = *material++;
        const std::string name = materialName(formula.composeType, id);
        if (name.empty()) continue;
        // Every needed id must have an entry among the owned counts, even when the count is zero,
        // since at() throws for a missing key.
        const int have = materials.have.at(id);
        materialNames_[place]->setText(name);
        materialCounts_[place]->setText(shown::countOf(have, need));
        // Owning 3 of 5 shows red; 5 of 5 is already enough and shows green.
        materialCounts_[place]->setColor(have < need ? lackingColor : ownedColor);
    }
}

void Vey_NodeSaleUnit::setForSale(SaleUnitDelegate& delegate) {
    // Must be set before setPreIsCheck, which asks the delegate without a null check.
    delegate_ = &delegate;
    salePanel_->setVisible(true);
    composePanel_->setVisible(false);
    setPreIsCheck();
}

void Vey_NodeSaleUnit::setPreIsCheck() {
    tick_->setVisible(delegate_->inInSale(uid_));
}

void Vey_NodeSaleUnit::onCheck_Clicked() {
    if (!delegate_) return;
    delegate_->onSaleUnitChecked(uid_);
    // The tick follows the delegate's answer and is not flipped here, so a delegate that refuses
    // the item leaves the row unticked.
    setPreIsCheck();
}

void Vey_NodeSaleUnit::onFormulaClicked() {
    if (!Vey_ComposeMgr::getInstance()->getComposeTemplateByID(typeId_)) return;
    // The host is found through the parents, so the row must hang in one of these two windows for
    // the click to open anything. The list keeps itself under the compose window, while the bag
    // pushes it in place.
    if (auto* list = findAncestor<Zan_LayerListOther>()) {
        list->pushLayer(composeWindow(typeId_), Push::onTop);
    } else if (auto* bag = findAncestor<Vey_LayerMixPackage>()) {
        bag->pushLayer(composeWindow(typeId_), Push::inPlace);
    }
}
