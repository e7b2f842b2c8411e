/*
 * Runs one stage of a skin, a row with a drawer that holds its materials and the activate button.
 * What it shows comes from the skin store, so an answer or a changed item only marks it for
 * redrawing. Whether the drawer is open is kept nowhere but in the visibility of drawer_, which
 * the arrows and the reported height both read. Opening and closing goes through setOpened, which
 * tells the skin window so that it can move the other rows.
 */
#include "Game/growth/view/skins/Vey_NodeRoleSkinUnit.h"

#include "Game/growth/view/skins/Vey_LayerMainRoleSkin.h"
#include "Game/growth/view/skins/Vey_NodeRoleSkinComposeConsume.h"
#include "Game/items/data/ItemMessages.h"
#include "Game/player/data/Vey_RoleSkinData.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "Game/ui/view/placement.h"
#include "engine/controls/MenuItem.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace {

constexpr Color dormantColor{155, 158, 162};
/// While this timer runs, taps leave the drawer alone.
constexpr std::string_view moving = "moving";
constexpr float moveSeconds = 0.1f;

Vey_RoleSkinData& skins() {
    return *Vey_RoleSkinData::getInstance();
}

}  // namespace

Vey_NodeRoleSkinUnit::Vey_NodeRoleSkinUnit(int32_t skinID, int8_t stageID)
    : skinID_(skinID), stageID_(stageID) {
    loadLayout("ccbfiles/obj_trainerskin_unit.ccbi");
    // The layout's colours are saved before the first draw, which may paint these parts with
    // dormantColor.
    std::ranges::transform(tintedParts(), partColors_.begin(), &Node::getColor);
    // Closed before the first draw, because showState picks the arrow by the drawer's visibility.
    drawer_->setVisible(false);
    redrawIfDirty();
    listen(&Vey_NodeRoleSkinUnit::sc_skin_activate);
    // The counts change by themselves: the box on show is another's, which waits for its answer.
    redrawOn({ItemUpdate::id});
}

void Vey_NodeRoleSkinUnit::bind(LayoutBinder& layout) {
    layout.member("cellsize", rowSize_);
    layout.member("m_pDrawerImage", drawerButton_);
    layout.member("m_pSpriteIcon", icon_);
    layout.member("m_pSpriteFrame", iconFrame_);
    layout.member("m_pName", name_);
    layout.member("m_pDesTTF", description_);
    layout.member("m_pNodeLock", lock_);
    layout.member("m_pSpriteActivated", activatedMark_);
    layout.member("m_pSpriteCanActivate", canActivateMark_);
    layout.member("m_pNodeArrowDown", arrowDown_);
    layout.member("m_pNodeArrowUp", arrowUp_);
    layout.member("m_pNodeDrawer", drawer_);
    layout.member("m_pDrawerSize", drawerSize_);
    layout.members("m_pNodeMaterial{}", materialHolders_);
    layout.member("m_pButtonActivate", activateButton_);
    layout.member("m_pLockedHint", lockedHint_);
    layout.button("onDrawerClicked", &Vey_NodeRoleSkinUnit::onDrawerClicked);
    layout.button("onActivateClick", &Vey_NodeRoleSkinUnit::onActivateClick);
}

// Drawing

void Vey_NodeRoleSkinUnit::onResetWnd() {
    showState();
    showStage();
}

// An activated stage has its mark and colours but no arrow. The next stage has the activate
// button, and a later one shows the locked hint in the button's place.
void Vey_NodeRoleSkinUnit::showState() {
    const bool activated = isActivated();
    const bool isNext = skins().canActivated(skinID_, stageID_);
    lock_->setVisible(!skins().isComposeSkin(skinID_));
    activatedMark_->setVisible(activated);
    canActivateMark_->setVisible(isNext);
    activateButton_->setVisible(activated || isNext);
    lockedHint_->setVisible(!activateButton_->isVisible());
    drawerButton_->setEnabled(!activated);
    arrowDown_->setVisible(!activated && !isOpened());
    arrowUp_->setVisible(!activated && isOpened());
    // Colours are matched by position, so tintedParts must keep the order in which the constructor
    // saved them.
    for (size_t i = 0; Node * part : tintedParts())
        part->setColor(activated ? partColors_[i++] : dormantColor);
    // Item updates redraw often; without the check on the running name each one would start the
    // animation over.
    if (isNext && timelines()->getRunningName() != "active") timelines()->play("active");
}

void Vey_NodeRoleSkinUnit::showStage() {
    // Emptied first, since a redraw would otherwise lay new materials on top of the old ones.
    for (const auto& holder : materialHolders_) holder->removeAllChildren();
    const Vey_RoleSkinActivateStage* stage = skins().getActivateStageBy(skinID_, stageID_);
    if (!stage) return;
    for (size_t i = 0; const auto& [id, needed] : stage->materials)
        addCentered(*materialHolders_[i++], Vey_NodeRoleSkinComposeConsume::create(id, needed));
    name_->setText(stage->name);
    description_->setText(stage->des);
    NSGameHelper::setSpriteFrame(icon_, stage->icon);
}

std::array<Node*, 4> Vey_NodeRoleSkinUnit::tintedParts() const {
    return {description_, name_, icon_, iconFrame_};
}

bool Vey_NodeRoleSkinUnit::isActivated() const {
    return skins().isActivated(skinID_, stageID_);
}

// The drawer

void Vey_NodeRoleSkinUnit::setCellEnable(bool pressed) {
    drawerButton_->setSelected(pressed);
}

void Vey_NodeRoleSkinUnit::onDrawerClicked() {
    if (!timers().isScheduled(moving) && !isActivated()) setOpened(!isOpened());
}

void Vey_NodeRoleSkinUnit::setOpened(bool opened) {
    auto* window = findAncestor<Vey_LayerMainRoleSkin>();
    if (!window || opened == isOpened()) return;
    // The timer does nothing when it ends. It only marks the 0.1 seconds in which onDrawerClicked
    // ignores taps.
    timers().once(moving, moveSeconds, [] {});
    drawer_->setVisible(opened);
    setCellEnable(opened);
    showState();
    // Told last, because getOpenDrawerHeight goes by the visibility set above. The tag stands for
    // the row's place in the list.
    window->onDrawerMoved(getTag());
}

// Activating

void Vey_NodeRoleSkinUnit::onActivateClick() {
    Zan_Message::showWait();
    skins().cs_skin_activate(skinID_, stageID_);
}

void Vey_NodeRoleSkinUnit::sc_skin_activate(const SkinActivateResult& reply) {
    Zan_Message::removeALLMessage();
    if (reply.result != skinSuccess) return;
    // Each unit hears the answer and redraws, since activating one stage can make another the next
    // in line.
    dirty();
    const Vey_RoleSKinInfo* owned = skins().getSkinInfoBySkinID(skinID_);
    // Only the unit whose stage the skin has now reached goes on. After stage 2 is activated, unit
    // 2 closes its drawer and plays the animation, while unit 3 just redraws.
    if (!owned || owned->stageID != stageID_) return;
    setOpened(false);
    timelines()->play("active2");
}
