/*
 * Lists the needs of the home's current stage, one row each, and sends the requests to raise a
 * building or the stage. The stage is not kept here: the book and its rows read it from
 * Vey_HomeLandManager at each redraw, and a row knows its need only by index. The book is redrawn
 * on the home info reply, and a row redraws itself on a build result. viewStageNeed() judges
 * whether a need is met and whether its building can be raised; the row shows the answer.
 */
#include "Game/homeland/view/book/Vey_LayerHomeLandBook.h"

#include "Common/Lookup.h"
#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/homeland/data/HomeRules.h"
#include "Game/homeland/data/Vey_HomeLandManager.h"
#include "Game/homeland/data/openHomeHub.h"
#include "Game/items/data/ItemManager.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "Game/ui/view/placement.h"
#include "engine/controls/Button.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace {

// The underscore keeps the name clear of the keyword short.
constexpr engine::Color short_{255, 67, 5};
constexpr engine::Color enough{0, 250, 124};

/// Null for a stage that the tables lack.
const std::vector<Vey_HomeLandFunctionUpdateNeed>* stageNeeds() {
    const Vey_HomeLandStateData* stage = Vey_HomeLandManager::getInstance()->getNowState();
    return stage ? &stage->updateNeed : nullptr;
}

}  // namespace

Vey_LayerHomeLandBook::Vey_LayerHomeLandBook() {
    loadLayout("ccbfiles/gui_home_levelup.ccbi");
    redrawOn({HomeInfoReply::id});
}

void Vey_LayerHomeLandBook::bind(LayoutBinder& layout) {
    layout.member("m_pNodeContent", content_);
    layout.member("m_pDes", description_);
    layout.button("onCloseClick", [] { openHomeHub(0); });
    layout.button("onLevelUpClick", &Vey_LayerHomeLandBook::onLevelUpClick);
}

void Vey_LayerHomeLandBook::onResetWnd() {
    const auto* needs = stageNeeds();
    // A stage that the tables lack gives an empty list of rows.
    const size_t count = needs ? needs->size() : 0;
    needs_.show(content_, count, [](int index) { return make<Vey_NodeHomeLandUpdateNeed>(size_t(index)); });
}

// The server checks the needs.
void Vey_LayerHomeLandBook::onLevelUpClick() {
    Zan_Message::showWait();
    Vey_HomeLandManager::getInstance()->cs_home_up_stage();
}

Vey_NodeHomeLandUpdateNeed::Vey_NodeHomeLandUpdateNeed(size_t index) : index_(index) {
    loadLayout("ccbfiles/obj_home_levelup.ccbi");
    redrawOn({HomeBuildResult::id});
    redrawIfDirty();
}

void Vey_NodeHomeLandUpdateNeed::bind(LayoutBinder& layout) {
    layout.member("m_pNodeSize", size_);
    layout.member("m_pActiveNode", active_);
    layout.member("m_pSpriteIcon", icon_);
    layout.member("m_pSpriteFrame", frame_);
    layout.member("m_pDes", description_);
    layout.member("m_pNodeComplete", complete_);
    layout.member("m_pNodeAdd", add_);
    layout.member("m_pButton", button_);
    layout.member("m_pSpriteGold", gold_);
    layout.member("m_pHasGold", hasGold_);
    layout.member("m_pProcess", process_);
    layout.member("m_pNodeBuild", build_);
    layout.member("m_pDescrible", describe_);
    layout.member("m_pNum0", tens_);
    layout.member("m_pNum1", units_);
    layout.button("onLevelUpClick", &Vey_NodeHomeLandUpdateNeed::onLevelUpClick);
    // The building's own picture has a tap of its own, which does nothing here.
    layout.button("onFunctionClick", [] {});
}

Size Vey_NodeHomeLandUpdateNeed::getSize() const {
    return size_->getContentSize();
}

void Vey_NodeHomeLandUpdateNeed::onResetWnd() {
    // The row is redrawn in place, so without this each redraw would add another picture on top of
    // the last.
    build_->removeAllChildren();
    // These start hidden, so that a need which has just been met does not keep the button and
    // price of the redraw before.
    for (Node* hidden :
         std::initializer_list<Node*>{build_, active_, button_, complete_, gold_, hasGold_, process_})
        hidden->setVisible(false);
    // Cleared before the early returns, so that a row with nothing to raise also refuses a tap in
    // onLevelUpClick().
    canRaise_ = false;
    const auto* needs = stageNeeds();
    // The stage may have changed since the row was made, and its list may be shorter; a row
    // without a need stays blank.
    const Vey_HomeLandFunctionUpdateNeed* need = needs ? elementAt(*needs, index_) : nullptr;
    const Vey_HomeLandStateData* stage = Vey_HomeLandManager::getInstance()->getNowState();
    if (!need || !stage) return;
    const uint32_t points = Zan_RoleData::getInstance()->getHomelandPoint();
    const StageNeedView view = viewStageNeed(*stage, *need, points);

    // Here need->type is an item id, but the amount held is the player's homeland points,
    // whichever item it names. There is no building to raise, so the button stays hidden.
    if (!view.isBuilding) {
        const ItemTemplete* item =
            ItemManager::getInstance()->getItemTempleteByID(static_cast<uint16_t>(need->type));
        description_->setText(format(getText("20000523"), need->num, item ? item->name : ""));
        gold_->setVisible(true);
        hasGold_->setVisible(true);
        active_->setVisible(true);
        if (item) {
            NSGameHelper::setSpriteFrame(icon_, item->icon);
            NSGameHelper::setHeadFrame(frame_, item->itemStar, HeadFrame::item);
        }
        describe_->setVisible(false);
        hasGold_->setText(shown::countOf(points, need->num));
        hasGold_->setColor(view.complete ? enough : short_);
        complete_->setVisible(view.complete);
        return;
    }

    // With no building to show, the row gives the bare number and leaves the rest hidden.
    if (!view.building) return description_->setText(shown::count(need->num));
    build_->setVisible(true);
    description_->setText(format(getText("20000522"), view.building->functionName, need->num));
    showBuilding(*view.building);
    process_->setText(shown::countOf(view.have, need->num));
    process_->setVisible(true);
    process_->setColor(view.complete ? enough : short_);
    // The button and the price are for unmet needs only. A need for level 5 with the building at 5
    // ends here with the complete mark.
    if (view.complete) return complete_->setVisible(true);
    button_->setVisible(true);
    gold_->setVisible(true);
    hasGold_->setVisible(true);
    // A missing price is shown as 0, but that does not allow the raise: the colour and the tap
    // both follow view.canRaise.
    hasGold_->setText(shown::countOf(points, view.price.value_or(0)));
    canRaise_ = view.canRaise;
    hasGold_->setColor(canRaise_ ? enough : short_);
}

// The building's picture at its level, whose digits this row binds.
void Vey_NodeHomeLandUpdateNeed::showBuilding(const Vey_HomeLandFunctionData& building) {
    // A level without a row in the building's table leaves the picture and its digits out.
    const Vey_HomeLandFunctionLevel* row = building.getLevelRow(building.level);
    if (!row) return;
    if (const Ref<Node> picture = loadResource("ccbfiles/" + row->functionFile))
        addCentered(*build_, picture);
    // The digits belong to the picture loaded above, so they can be set only after it.
    NSGameHelper::showTwoNumerals(tens_, units_, building.level);
}

void Vey_NodeHomeLandUpdateNeed::onLevelUpClick() {
    const auto* needs = stageNeeds();
    // The need is looked up again at the tap, since the list may have changed after the redraw
    // that set canRaise_.
    const Vey_HomeLandFunctionUpdateNeed* need = needs ? elementAt(*needs, index_) : nullptr;
    if (!canRaise_ || !need) return Zan_Message::showMessage("升级所需物质不足");
    Zan_Message::showWait();
    Vey_HomeLandManager::getInstance()->cs_home_build(need->type);
}
