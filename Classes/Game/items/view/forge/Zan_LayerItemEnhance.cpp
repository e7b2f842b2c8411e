/*
 * Shows a piece as it is and as it would be after a refine, and sends the refine with a chosen
 * material. The base class runs the whole flow and asks the two subclasses, through virtual
 * methods, which types, materials, names and prices apply. Both pieces are held by uid and looked
 * up again at each use, so a redraw or a commit copes with one that has vanished. A redraw settles
 * materialUid_, onCommitClicked checks what it finds there, onCommit sends it, and a successful
 * reply clears it for the next redraw to fill.
 */
#include "Game/items/view/forge/Zan_LayerItemEnhance.h"

#include "Common/Lookup.h"
#include "Common/audio/Vey_RoleSoundSystem.h"
#include "Common/audio/Zan_Audio.h"
#include "Common/text/Format.h"
#include "Game/items/data/ForgeRules.h"
#include "Game/items/data/ItemGrowthMessages.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/data/ItemTables.h"
#include "Game/items/data/PickerCandidates.h"
#include "Game/items/view/ItemLooks.h"
#include "Game/items/view/Zan_NodeItem.h"
#include "Game/items/view/forge/ForgeLooks.h"
#include "Game/items/view/growthWindows.h"
#include "Game/items/view/monsterWindows.h"
#include "Game/items/view/pickers/ItemPickerLists.h"
#include "Game/items/view/rows/BagIcons.h"
#include "Game/player/data/ItemIds.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/NSGameHelperText.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "Game/ui/view/placement.h"
#include "engine/controls/Button.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace {

// The background is the number in the outline's sprite file name. The name is read only for
// monsters' equipment; the trainer's rows leave it empty because that window names the piece
// itself.
struct Part {
    ItemType type;
    int background;
    std::string_view name = {};
};

constexpr Part parts[] = {
    {ItemType::weapon, 0, "武器"},   {ItemType::armor, 2, "战甲"},  {ItemType::wings, 3, "翅膀"},
    {ItemType::headwear, 1, "头盔"}, {ItemType::totem, 5, "图腾"},  {ItemType::runestone, 4, "符石"},
    {ItemType::trainerGloves, 1},    {ItemType::trainerClothes, 2}, {ItemType::trainerGlasses, 3},
    {ItemType::trainerWatch, 5},     {ItemType::trainerShoes, 4},
};

const ItemManager& store() {
    return *ItemManager::getInstance();
}

// Both the redraw and the check before a commit take their price from here, so the price shown and
// the price tested follow the same rule. The material may be null, as it is on a redraw without
// one.
RefinePreview previewOf(const ItemData& piece, const ItemData* material) {
    return previewRefine(piece, material, Zan_RoleData::getInstance()->getLevel());
}

}  // namespace

void RefineWindow::init() {
    loadLayout("ccbfiles/gui_enhance_itemrank.ccbi");
    listen(&RefineWindow::sc_item_up_rank);
    // A rank that falls back changes where the refine starts from and what it leads to.
    redrawOn({ItemUpdateRank::id});
}

void RefineWindow::bind(LayoutBinder& layout) {
    layout.member("m_pCard", card_);
    layout.member("m_pItemName1", before_.name);
    layout.member("m_pItemName2", after_.name);
    layout.member("m_pTextRank1", before_.rank);
    layout.member("m_pTextRank2", after_.rank);
    layout.members("m_pTextDetailA{}", before_.attributes);
    layout.members("m_pTextDetailB{}", after_.attributes);
    layout.members("m_pTextDetail{}", attributeRows_);
    stars_.bind(layout, "m_pStar{}");
    layout.member("m_pCostIcon", materialIcon_);
    layout.member("m_pTextCostName", materialName_);
    layout.member("m_pSpriteCostgerBG", materialBackground_);
    layout.member("m_pTextCostCoin", cost_);
    layout.members("m_pNodeCost{}", costBlocks_);
    layout.member("m_pButtonCommit", commit_);
    layout.member("m_pButtonChangeCost", changeMaterial_);
    layout.member("m_pTTFMaxRank", lastRankMark_);
    layout.member("m_pNodeEff", effect_);
    layout.button("onCommitClicked", &RefineWindow::onCommitClicked);
    layout.button("onChangeCostClicked", &RefineWindow::onChangeCostClicked);
    layout.button("onCloseClick", [this] { popLayer(Reset::yes); });
}

void RefineWindow::onEnter() {
    Zan_LayerWindow::onEnter();
    playVoice(Voice::equipRankUp);
    showHeaderAndCommandBar();
}

// Null also for a piece without a template or of a type this window does not accept. Callers rely
// on that and use getTemplete() without testing it again.
const ItemData* RefineWindow::piece() const {
    const ItemData* item = store().getItemDataByUID(uid_);
    return item && item->getTemplete() && accepts(item->itemType) ? item : nullptr;
}

void RefineWindow::resetItemUID(uint64_t uid) {
    // Setting the same uid again changes nothing, so a material the player already chose survives
    // it.
    if (std::exchange(uid_, uid) == uid) return;
    materialUid_ = 0;
    dirty();
}

void RefineWindow::resetCostItemUID(uint64_t uid) {
    // A piece cannot be its own material; such a choice is ignored and the former one stays.
    if (uid == uid_) return;
    materialUid_ = uid;
    dirty();
}

// What is on show is what a commit sends.
const ItemData* RefineWindow::getCostItem() {
    // A chosen material stands as long as it exists. Once it is gone or none was chosen, the first
    // of materials() takes its place and is stored in materialUid_, where the commit reads it;
    // with nothing to spare that becomes 0 and the result is null.
    if (!store().getItemDataByUID(materialUid_)) {
        const std::vector<uint64_t> spare = materials();
        materialUid_ = spare.empty() ? 0 : spare.front();
    }
    return store().getItemDataByUID(materialUid_);
}

void RefineWindow::onResetWnd() {
    card_->removeAllChildren();
    materialIcon_->removeAllChildren();
    const ItemData* item = piece();
    commit_->setEnabled(item != nullptr);
    changeMaterial_->setEnabled(item != nullptr);
    if (!item) {
        logMissingPiece();
        return showEmpty();
    }

    const bool perfect = item->itemRank >= perfectItemRank;
    lastRankMark_->setVisible(perfect);
    // The cast gives the list a single element type, as the commit button is a Button and the
    // blocks are plain nodes. At the last rank there is nothing left to pay or commit, so all
    // three are hidden.
    for (Node* part : {costBlocks_[0].get(), costBlocks_[1].get(), static_cast<Node*>(commit_)})
        part->setVisible(!perfect);
    stars_.showFromMiddle(item->getTemplateStar());
    addCentered(*card_, make<Vey_BagEquipIcon>(*item, Vey_BagNodeIcon::Use::plain,
                                               Vey_BagEquipIcon::WornMark::hidden));

    // At the last rank no material is looked for, so the preview and the material area are drawn
    // without one.
    const ItemData* material = perfect ? nullptr : getCostItem();
    const RefinePreview preview = previewOf(*item, material);
    // The patterns differ only in their colon: the full-width one is used while a piece below the
    // last rank lacks a material.
    const std::string_view rankPattern = perfect || material ? "品阶:%d" : "品阶：%d";
    showColumn(before_, *item, item->itemLevel, item->itemRank, rankPattern);
    // At the last rank the right column repeats the present rank instead of taking the one from
    // the preview.
    showColumn(after_, *item, preview.level, perfect ? item->itemRank : preview.rank, rankPattern);
    showMaterial(*item, material);
    cost_->setText(costText(preview.cost, material != nullptr));
    // Red marks a price above what the player owns. The button stays usable, and onCommitClicked
    // answers with the reason.
    cost_->setColor(forgeFunds(*item->getTemplete()) < preview.cost ? colors::red : colors::white);
    // Comes last because a subclass may overrule what was set above, as the monster's window does
    // with lastRankMark_.
    showExtras(item, preview.rank);
}

void RefineWindow::showColumn(Column& column, const ItemData& item, int level, int rank,
                              std::string_view rankPattern) {
    const ItemTemplete& kind = *item.getTemplete();
    NSGameHelper::setNameByStar(column.name, nameAt(item, rank), kind.itemStar);
    // The number is capped at the last rank, while nameAt above gets the rank uncapped and decides
    // itself how to word it.
    column.rank->setText(format(rankPattern, std::min(rank, perfectItemRank)));
    const std::vector<eItem_Attribute_Type> types = leadingAttributes(kind);
    for (size_t line = 0; line < attributeRows_.size(); ++line) {
        attributeRows_[line]->setVisible(line < types.size());
        column.attributes[line]->setText(line < types.size() ? attributeText(kind, types[line], level, rank)
                                                             : "");
    }
}

void RefineWindow::showMaterial(const ItemData& item, const ItemData* material) {
    if (material) {
        // The outline only stands in for a missing material, so a real icon replaces it.
        materialBackground_->setVisible(false);
        addCentered(*materialIcon_, Zan_NodeItem::create(material->itemUID));
        return NSGameHelper::setNameByStar(materialName_, store().realName(material->itemUID, false),
                                           material->getTemplateStar());
    }
    const ItemTemplete& kind = *item.getTemplete();
    // Only the monsters' parts have an outline: a trainer's piece showed the weapon's dagger.
    const Part* part = findBy(parts, &Part::type, kind.itemType);
    materialBackground_->setVisible(part != nullptr);
    if (part)
        NSGameHelper::setSpriteFrame(materialBackground_,
                                     format("pic_bkg_equip_bg_%d.png", part->background));
    // For a monster's weapon of 4 stars this reads "4星武器不足"; the trainer's window puts in the name
    // of the piece instead of the part.
    NSGameHelper::setNameByStar(materialName_, format("%d星%s不足", kind.itemStar, missingMaterialName(kind)),
                                kind.itemStar);
}

void RefineWindow::logMissingPiece() const {
    // Tells apart the ways piece() can fail: a uid without item or template is logged as
    // information, while an existing item of a type the window does not accept is logged as an
    // error.
    const ItemData* item = store().getItemDataByUID(uid_);
    if (!item || !item->getTemplete()) return logInfo("itemUID:{} not exist.", uid_);
    logError("not a equip itemid:{}", item->itemID);
}

// Clears what an earlier piece may have left in the labels and stars. The null passed to
// showExtras lets a subclass hide its own parts too.
void RefineWindow::showEmpty() {
    for (Column* column : {&before_, &after_}) {
        for (Label* label : {column->name.get(), column->rank.get(), column->attributes[0].get(),
                             column->attributes[1].get()})
            label->setText("");
    }
    stars_.show(0);
    materialName_->setText("");
    cost_->setText("");
    lastRankMark_->setVisible(false);
    showExtras(nullptr, 0);
}

void RefineWindow::onCommitClicked() {
    const ItemData* item = piece();
    // Read directly and not through getCostItem, which could pick another material unseen. If the
    // one on show has vanished, the player gets the message about a missing material instead.
    const ItemData* material = store().getItemDataByUID(materialUid_);
    if (!item) return dirty();
    if (item->itemRank >= perfectItemRank) return Zan_Message::showMessage("已经达到最大品阶.");
    if (!material) return Zan_Message::showMessage(texts_.noMaterial);
    if (forgeFunds(*item->getTemplete()) < previewOf(*item, material).cost)
        return Zan_Message::showMessage(texts_.cannotPay);
    // An empty warning means that nothing about the material needs the player's consent, so the
    // refine is sent without a question.
    const std::string warning = refineWarning(*material);
    if (warning.empty()) return onCommit();
    Zan_Message::showConfirm({.title = "消耗提示",
                              .text = warning,
                              .ok = "继续",
                              .cancel = "取消",
                              .onOk = guarded(this, &RefineWindow::onCommit)});
}

void RefineWindow::onCommit() {
    constexpr float waitSeconds = 5;
    const ItemData* item = piece();
    const ItemData* material = store().getItemDataByUID(materialUid_);
    // Looked up once more because either piece may have gone while the confirmation was open; a
    // redraw then shows what is left.
    if (!item || !material) return dirty();
    Zan_Message::showWait(waitSeconds);
    ItemManager::getInstance()->cs_item_up_rank(uid_, materialUid_, item->itemGerID, material->itemGerID);
}

void RefineWindow::sc_item_up_rank(const ItemUpRankResult& reply) {
    if (reply.result != itemResultOk) return;
    // The material has been eaten. With the uid cleared, the redraw picks the next spare one, so
    // the player can refine again at once.
    materialUid_ = 0;
    dirty();
    Zan_Message::removeALLMessage();
    effect_->setVisible(true);
    timelines()->play("rankup");
    playSound(Sound::equipRankUp);
}

void RefineWindow::onChangeCostClicked() {
    if (!piece()) return;
    // The last redraw has already tried to fill materialUid_, so no item here means there was
    // nothing to choose from, and an empty picker is not opened.
    if (!store().getItemDataByUID(materialUid_)) return Zan_Message::showMessage("没有升级材料。");
    pushLayer(makeMaterialPicker(), Push::inPlace);
}

// A monster's equipment

Zan_LayerItemEnhance::Zan_LayerItemEnhance(uint64_t itemUid)
    : RefineWindow(itemUid, {.noMaterial = "精炼需要吞噬一张相同部位，相同类型的装备卡。",
                             .cannotPay = "精炼需要消耗的金币不足。"}) {}

void Zan_LayerItemEnhance::bind(LayoutBinder& layout) {
    // The shared members are bound by the base class, whose redraw uses them without a test; an
    // override has to call it.
    RefineWindow::bind(layout);
    layout.member("m_pExtr", bonus_);
    layout.member("m_pNoExtr", noBonus_);
    layout.member("m_pAttackEx", attackBonus_[0]);
    layout.member("m_pAttackEx2", attackBonus_[1]);
    layout.member("m_pHpEx", hpBonus_[0]);
    layout.member("m_pHpEx2", hpBonus_[1]);
    layout.member("m_pRestoreButton", restoreButton_);
    layout.member("m_pPerfectEnhanceNode", perfectBlock_);
    layout.button("onItemRestoreClicked", [this] {
        // Ignored while a sub-layer is open. Otherwise the other window takes this one's place,
        // and this one stays on the back stack.
        if (!getSubLayer()) replaceLayer(itemRestoreWindow(uid_), BackStack::keep);
    });
    layout.button("OnPerfectEnhanceClick", [this] {
        if (getSubLayer()) return;
        replaceLayer(perfectEnhanceWindow(uid_, PerfectEnhanceFrom::refineWindow), BackStack::keep);
    });
}

bool Zan_LayerItemEnhance::accepts(ItemType type) const {
    return contains(ItemPosition::equipmentTypes, type);
}

std::vector<uint64_t> Zan_LayerItemEnhance::materials() const {
    return Candidates::forRefine(uid_);
}

Ref<Zan_LayerWindow> Zan_LayerItemEnhance::makeMaterialPicker() const {
    return refineMaterialPicker(uid_);
}

std::string Zan_LayerItemEnhance::nameAt(const ItemData& item, int rank) const {
    return refinedName(item, rank);
}

std::string Zan_LayerItemEnhance::missingMaterialName(const ItemTemplete& kind) const {
    // The result of the search is used without a test, so each type in
    // ItemPosition::equipmentTypes needs a row in parts. piece() lets no other type get this far.
    return std::string(findBy(parts, &Part::type, kind.itemType)->name);
}

std::string Zan_LayerItemEnhance::costText(int64_t cost, bool hasMaterial) const {
    // The colon is full-width with a material and plain without one, the other way round from the
    // rank pattern.
    return NSGameHelper::FormatNumber(cost, hasMaterial ? "金币：" : "金币:");
}

void Zan_LayerItemEnhance::showExtras(const ItemData* item, int rankAfter) {
    // A piece at the last rank may still have a perfect refine ahead. Then the block leading there
    // is shown, and the mark for the last rank, set earlier in the redraw, is taken back.
    const bool goesOn = item && item->itemRank >= perfectItemRank && hasPerfectRefine(item->itemID);
    perfectBlock_->setVisible(goesOn);
    if (goesOn) lastRankMark_->setVisible(false);
    restoreButton_->setVisible(item && item->itemRank <= perfectItemRank);

    // Null for no piece and for a star and rank without a bonus entry; both show the "no bonus"
    // block and leave the numbers alone.
    const RankAddTempLete* now =
        item ? store().getRankAddByStarAndRank(item->getTemplateStar(), item->itemRank) : nullptr;
    bonus_->setVisible(now != nullptr);
    noBonus_->setVisible(!now);
    if (!now) return;
    const RankAddTempLete* next =
        store().getRankAddByStarAndRank(item->getTemplateStar(), static_cast<uint8_t>(rankAfter));
    // Column 0 is the present bonus and column 1 the one after the refine, which repeats the
    // present one if the new rank has no entry. The index moves on only in the second statement,
    // so both labels of a pass share it.
    for (size_t column = 0; const RankAddTempLete* bonus : {now, next ? next : now}) {
        // The tables count in hundredths of a percent: 1250 is shown as "12.5%".
        attackBonus_[column]->setText(format("%0.1f%%", bonus->attackAdd / 100.0));
        hpBonus_[column++]->setText(format("%0.1f%%", bonus->hpAdd / 100.0));
    }
}

// The trainer's equipment

Vey_LayerRoleItemEnhance::Vey_LayerRoleItemEnhance(uint64_t itemUid)
    : RefineWindow(itemUid, {.noMaterial = "训练师装备精炼需要吞噬一张完全相同的装备卡。",
                             .cannotPay = "精炼需要消耗的徽章不足。"}) {}

void Vey_LayerRoleItemEnhance::init() {
    // Comes first because it loads the layout, and that binds the labels and sprites filled below.
    RefineWindow::init();
    title_->setText("训练师装备精炼");
    hint_->setText("相同的装备均可当作精炼材料使用");
    NSGameHelper::setItemIconDetailByTid(CurrencyItem::reputation, 0,
                                         {.picture = currencyIcon_, .frame = currencyFrame_});
}

void Vey_LayerRoleItemEnhance::bind(LayoutBinder& layout) {
    RefineWindow::bind(layout);
    layout.member("chapterText", title_);
    layout.member("m_pDescription2", hint_);
    layout.member("m_pCostIconSprite", currencyIcon_);
    layout.member("m_pCostFrameSprite", currencyFrame_);
}

std::vector<uint64_t> Vey_LayerRoleItemEnhance::materials() const {
    return Candidates::forTrainerRankUp(uid_, true);
}

Ref<Zan_LayerWindow> Vey_LayerRoleItemEnhance::makeMaterialPicker() const {
    return make<Zan_LayerListItemEnhance>(uid_, Zan_LayerListItemEnhance::Mode::sameName);
}

std::string Vey_LayerRoleItemEnhance::nameAt(const ItemData& item, int rank) const {
    const std::string& name = item.getTemplete()->name;
    // A piece called X is "X" at rank 0, "X +2" at rank 2 and "[完美]X" from the last rank on.
    return rank >= perfectItemRank ? format("[完美]%s", name)
           : rank > 0              ? format("%s +%d", name, rank)
                                   : name;
}

std::string Vey_LayerRoleItemEnhance::costText(int64_t cost, bool) const {
    return format("%s%lld", "徽章:", cost);
}
