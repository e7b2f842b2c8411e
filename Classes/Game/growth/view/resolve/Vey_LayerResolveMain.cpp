/*
 * Runs the resolve screen around a selection that lives in ItemManager, which this window and the
 * bag over it both edit. Each change marks the window dirty, and the redraw lays the choices out
 * in slots and shows their worth. To resolve, the choices are filtered, high-star ones are
 * confirmed by the player, the effect plays, and the request goes out when it ends. Payment in
 * diamonds takes the same effect but sends a request without the selection.
 */
#include "Game/growth/view/resolve/Vey_LayerResolveMain.h"

#include "Common/Lookup.h"
#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/growth/Vey_ResolveInterface.h"
#include "Game/growth/view/resolve/Vey_LayerResolveAutoSelect.h"
#include "Game/growth/view/resolve/Vey_LayerResolvePackage.h"
#include "Game/growth/view/resolve/resolveShopWindow.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/view/ItemLooks.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/monsters/view/MonsterLooks.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelper.h"
#include "Game/ui/view/Vey_LayerFunctionRule.h"
#include "engine/layout/Timelines.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Pictures.h"

namespace {

// Indexed by the resolve grade. A grade outside the table leaves the colours as they are.
constexpr Color gradeColors[] = {colors::white, colors::green, {0, 0, 255}, {255, 0, 255}, {255, 127, 0}};

ResolveChoices& selection() {
    return ItemManager::getInstance()->resolveSelection();
}

// Serves both the colour of the price and the check before paying, so the two agree. Having
// exactly the price is enough.
bool canPayInDiamonds() {
    return Zan_RoleData::getInstance()->getDiamonds() >= ItemManager::getInstance()->getResolveCost();
}

}  // namespace

Vey_LayerResolveMain::Vey_LayerResolveMain() {
    showRoleInfoPanel_ = true;
    engine::loadSheet("pic_3.plist");
    engine::loadSheet("btn_1.plist");
    loadLayout("ccbfiles/gui_main_resolve.ccbi");
    loadResolveFilters();
    // The item store empties the selection, whatever the result.
    redrawOn({ItemDecomposeResult::id});
}

// Accepts a source by its type and keeps nothing of it. Null is refused too, since a dynamic_cast
// of null gives null.
bool Vey_LayerResolveMain::setDataSource(NSGameFunction::CCFunctionDataSource* source) {
    return dynamic_cast<Vey_ResolveInterface*>(source) != nullptr;
}

void Vey_LayerResolveMain::bind(LayoutBinder& layout) {
    layout.members("nodeLv{}", levelBadges_);
    layout.members("level{}", levels_);
    layout.members("boder{}", frames_);
    layout.members("item{}", pictures_);
    layout.members("name{}", names_);
    layout.member("DiamondNum", cost_);
    layout.member("QualityNum", grade_);
    layout.member("Score", score_);
    // The slot number is ignored: whichever slot is tapped, the same bag opens.
    layout.buttons("onItemClicked{}", resolveSlotCount, [this](int) { enterResolvePackage(); });
    layout.button("onAutoSelectClicked",
                  [this] { pushLayer(make<Vey_LayerResolveAutoSelect>(), Push::onTop); });
    layout.button("onBuyMaterialClicked", [this] { pushLayer(resolveShopWindow(), Push::onTop); });
    layout.button("onRuleClicked", [] { showFunctionRule(FunctionType::resolve); });
    layout.button("onAutoInsertClicked", &Vey_LayerResolveMain::onAutoInsertClicked);
    layout.button("onCleanClicked", &Vey_LayerResolveMain::onCleanClicked);
    layout.button("onResolveClicked", &Vey_LayerResolveMain::onResolveClicked);
    layout.button("onCloseClicked", &Vey_LayerResolveMain::onCloseClicked);
}

// Unless another window pushed this one, the home page made way for it and a pop would leave the scene blank.
void Vey_LayerResolveMain::onCloseClicked() {
    const Node* previous = getLogicParent();
    if (previous && previous != getParent()) return popLayer(Reset::no);
    NSGameFunction::CCFunctionInterface::goFunctionHome();
}

void Vey_LayerResolveMain::onExit() {
    // The pending callback carries the request, so leaving before the effect ends means that
    // nothing is sent.
    timelines()->setOnComplete({});
    Vey_FunctionMainWnd::onExit();
}

// Showing

// What a resolve consumes goes by pushes ahead of its reply, whose gains the manager shows only while the
// choices are there: a store's change keeps them.
void Vey_LayerResolveMain::onStoresChanged() {
    // Set before the redraw that reads it. It spares the choices for one redraw only.
    keepsChoices_ = true;
    dirty();
}

void Vey_LayerResolveMain::onResetWnd() {
    cost_->setText(shown::count(ItemManager::getInstance()->getResolveCost()));
    cost_->setColor(canPayInDiamonds() ? colors::white : colors::red);
    // The exchange clears the flag as it reads it, so the next redraw drops stale choices again
    // unless another store change comes first.
    if (!std::exchange(keepsChoices_, false)) dropUnresolvableChoices();
    // A sorted copy, so the shared selection keeps its own order. With three choices, slots 0 to 2
    // are filled and the rest get null, which draws them empty.
    const ResolveChoices shown = inSlotOrder(selection());
    for (size_t slot = 0; slot < resolveSlotCount; ++slot) showSlot(slot, elementAt(shown, slot));
    showValue();
}

void Vey_LayerResolveMain::showSlot(size_t slot, const ResolveChoice* choice) {
    const NSGameHelper::IconWidgets icon{pictures_[slot], names_[slot], frames_[slot]};
    // Their children are the glows of what the slot held before.
    icon.picture->removeAllChildren();
    icon.frame->removeAllChildren();
    levelBadges_[slot]->setVisible(choice != nullptr);
    if (!choice) {
        NSGameHelper::setSpriteFrameWithFrameCache(icon.frame, "icon_item_0.png");
        NSGameHelper::setSpriteFrameWithFrameCache(icon.picture, "btn_compose_add_00.png");
        return icon.name->setText("");
    }
    const uint64_t uid = choice->uid;
    if (choice->isMonster) {
        // The level is read only after the helper has succeeded, because the pointer from the
        // store is used without a check of its own. The item branch below works the same way.
        if (NSGameHelper::setMonsterIconDetailByUid(uid, icon))
            levels_[slot]->setText(shown::level(Zan_GerManager::getInstance()->getGerDataByUID(uid)->level));
    } else if (NSGameHelper::setItemIconDetailByUid(uid, icon)) {
        levels_[slot]->setText(shown::level(ItemManager::getInstance()->getItemDataByUID(uid)->itemLevel));
    }
}

void Vey_LayerResolveMain::showValue() {
    const ItemManager* store = ItemManager::getInstance();
    const float value = store->calculateResolveValue();
    score_->setText(format("%.2f", value));
    // The text shows two decimals, but the description and the grade go by the whole part: 99.99
    // is shown as such and rated as 99.
    grade_->setText(store->getResolveValueDesc(static_cast<int>(value)));
    if (const Color* color = elementAt(gradeColors, store->getResolveGrade(static_cast<int>(value)))) {
        score_->setColor(*color);
        grade_->setColor(*color);
    }
}

// Choosing

void Vey_LayerResolveMain::enterResolvePackage() {
    // One bag at a time: a tap while a sublayer is open does nothing.
    if (!getSubLayer()) pushLayer(make<Vey_LayerResolvePackage>(), Push::onTop);
}

void Vey_LayerResolveMain::onAutoInsertClicked() {
    // Without any filter on, the present selection is left untouched.
    if (!isAnyResolveFilterOn()) return Zan_Message::showMessage(getText("30000010"));
    // Replaces the selection instead of topping it up, so choices made by hand are lost, even when
    // nothing matches the filters.
    selection() = automaticResolveChoices();
    if (selection().empty()) Zan_Message::showMessage(getText("30000018"));
    dirty();
}

void Vey_LayerResolveMain::onCleanClicked() {
    selection().clear();
    dirty();
}

// Resolving

bool Vey_LayerResolveMain::getIsHaveHighStarMaterial() const {
    // Judges the selection as it stands, so onResolveClicked() drops stale choices before asking.
    return std::ranges::any_of(selection(), isHighStarMaterial);
}

void Vey_LayerResolveMain::onResolveClicked() {
    // Filtering comes before the test for emptiness: a selection whose members have all become
    // unresolvable must count as empty.
    dropUnresolvableChoices();
    dirty();
    if (selection().empty()) return Zan_Message::showMessage(getText("30000009"));
    if (!getIsHaveHighStarMaterial()) return CommitResolve();
    Zan_Message::showConfirm({.title = getText("10000116"),
                              .text = getText("30000022"),
                              .ok = getText("10000014"),
                              .cancel = getText("10000099"),
                              .onOk = guarded(this, &Vey_LayerResolveMain::CommitResolve)});
}

// Reached directly, or from the confirmation when high-star material is among the choices. Nothing
// is sent yet.
void Vey_LayerResolveMain::CommitResolve() {
    playResolve([this] { AnimationCallBack(); });
}

void Vey_LayerResolveMain::playResolve(std::function<void()> request) {
    resolving_ = Zan_Message::showWait();
    // The request is moved into the callback and runs once. The callback is cleared before the
    // default timeline starts, or the end of that timeline would send the request again.
    timelines()->setOnComplete([this, request = std::move(request)] {
        request();
        timelines()->setOnComplete({});
        timelines()->play(Timelines::defaultName);
    });
    timelines()->play("resolve");
}

void Vey_LayerResolveMain::AnimationCallBack() {
    // Filtered a second time, since the stores may have changed while the effect played.
    dropUnresolvableChoices();
    dirty();
    // With nothing left no request goes out, so no answer will follow and the wait box is taken
    // away here.
    if (selection().empty()) return Zan_Message::remove(resolving_);
    ItemManager::getInstance()->cs_item_decompose(selection());
}

void Vey_LayerResolveMain::ConmmitBuyMaterial() {
    // Checked before the effect, so a player short of diamonds gets the recharge offer and sees no
    // effect.
    if (!canPayInDiamonds()) return ItemManager::offerRechargeForResolve();
    playResolve([] { ItemManager::getInstance()->cs_item_decompose_by_money(); });
}
