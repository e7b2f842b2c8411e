/*
 * Holds the secondary windows of composing: a rule page, a list for choosing a material, and a
 * grid of formulas. The material list switches between monsters and equipment and passes the
 * chosen id up to the random compose platform. The formula grid sorts the formula items and makes
 * a cell for each from its id; a tap on a cell tells the main compose window that a formula was
 * tapped, but not which one.
 */
#include "Game/growth/view/compose/ComposeLists.h"

#include "Game/growth/view/compose/Vey_LayerComposeMain.h"
#include "Game/growth/view/compose/Vey_RandomComposePlatform.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/data/Vey_ComposeMgr.h"
#include "Game/items/view/ItemLooks.h"
#include "Game/items/view/rows/BagIcons.h"
#include "Game/monsters/view/MonsterLooks.h"
#include "Game/monsters/view/pickers/Vey_NodeSelect.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "engine/controls/MenuItem.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

// The rule page

Vey_LayerComposeRule::Vey_LayerComposeRule(Of subject) {
    loadLayout(subject == Of::randomCompose ? "ccbfiles/gui_compose_randomrule.ccbi"
                                            : "ccbfiles/gui_compose_rule.ccbi");
    // Stays hidden until the close button shows it again, so the two calls belong together.
    Vey_FunctionMainWnd::setRoleInfoPanelVisable(false);
}

void Vey_LayerComposeRule::bind(LayoutBinder& layout) {
    layout.button("onClosedClicked", [this] {
        Vey_FunctionMainWnd::setRoleInfoPanelVisable(true);
        popLayer(Reset::no);
    });
}

// Materials

Vey_LayerChooseMaterial::Vey_LayerChooseMaterial(ComposeKind kind) : RowListWindow("node_list"), kind_(kind) {
    loadLayout("ccbfiles/gui_main_itemlist6.ccbi");
    // Needs the tabs, so it can only run once the layout has been loaded and bound.
    showKind(kind);
}

void Vey_LayerChooseMaterial::bind(LayoutBinder& layout) {
    // The base class binds parts of its own, so its version has to run as well.
    RowListWindow::bind(layout);
    layout.member("chapterText", title_);
    layout.member("tab_ger", monsterTab_);
    layout.member("tab_equip", equipmentTab_);
    layout.button("onGerClicked", [this] { showKind(ComposeKind::monster); });
    layout.button("onEquipClicked", [this] { showKind(ComposeKind::equipment); });
}

void Vey_LayerChooseMaterial::setTitle(std::string_view title) {
    title_->setText(title);
}

void Vey_LayerChooseMaterial::showKind(ComposeKind kind) {
    kind_ = kind;
    // The tab of the kind on show is disabled, so it cannot be tapped again and throw away the
    // scroll position.
    monsterTab_->setEnabled(kind != ComposeKind::monster);
    equipmentTab_->setEnabled(kind != ComposeKind::equipment);
    // A position in one kind's list means nothing in the other's.
    list_.setScroll(0);
    dirty();
}

std::vector<uint64_t> Vey_LayerChooseMaterial::listedIds() {
    return ComposeMaterials::all(kind_);
}

Ref<Node> Vey_LayerChooseMaterial::makeRow(uint64_t uid) {
    return Vey_NodeSelect::create(kind_, uid);
}

void Vey_LayerChooseMaterial::onNodeSelected(uint64_t uid, ComposeKind kind) {
    // The platform is searched for while this window still hangs below it, hence before the pop.
    // Without a platform the choice is dropped and the window just closes.
    if (auto* table = findAncestor<Vey_RandomComposePlatform>()) table->onNodeSelected(uid, kind);
    popLayer(Reset::no);
}

// Formulas

Ref<Vey_NodeFormulaUnit> Vey_NodeFormulaUnit::create(uint16_t composeID) {
    // An id without a template yields null instead of a cell.
    const Vey_ComposeTemplate* formula = Vey_ComposeMgr::getInstance()->getComposeTemplateByID(composeID);
    return formula ? make<Vey_NodeFormulaUnit>(*formula) : nullptr;
}

Vey_NodeFormulaUnit::Vey_NodeFormulaUnit(const Vey_ComposeTemplate& formula) {
    loadLayout("ccbfiles/obj_item_icon2.ccbi");
    // The target id is that of a monster or of an item, depending on the kind. Both functions take
    // the same arguments, so one call serves for either.
    const auto dress = formula.composeType == ComposeKind::monster ? NSGameHelper::setMonsterIconDetailByTid
                                                                   : NSGameHelper::setItemIconDetailByTid;
    dress(formula.targetID, 0, {picture_, name_, frame_});
    completeMark_->setVisible(Vey_BagItemIcon::checkMaterial(formula));
}

void Vey_NodeFormulaUnit::bind(LayoutBinder& layout) {
    layout.member("complate", completeMark_);
    layout.member("bgframe", picture_);
    layout.member("IconFrame", frame_);
    layout.member("name", name_);
    layout.button("onIconClick", [this] {
        if (auto* hub = findAncestor<Vey_LayerComposeMain>()) hub->onFormulaClicked();
    });
}

Vey_LayerFormulaList::Vey_LayerFormulaList(Size size) {
    setContentSize(size);
    ItemRefs formulas = ItemManager::getInstance()->getItemsOfType(ItemType::formula);
    // Sorts in descending order by star, then level, then rank: star 5 at level 1 comes before
    // star 4 at level 9. The uid comes last and settles ties, so that equal formulas keep the same
    // order each time.
    std::ranges::sort(formulas, std::greater{}, [](const ItemData* item) {
        return std::tuple(item->getTemplateStar(), item->itemLevel, item->itemRank, item->itemUID);
    });
    std::vector<uint16_t> ids;
    // Ids are not merged, so two items of the same formula give two cells.
    for (const ItemData* item : formulas) ids.push_back(item->itemID);

    // The cells share the width evenly, and their height follows from it: a cell 100 wide is 120
    // high.
    constexpr float heightPerWidth = 1.2f;
    const float width = size.width / columns;
    grid_.show(this, {width, width * heightPerWidth}, std::move(ids), Vey_NodeFormulaUnit::create);
}
