// What the equipment page's buttons do, and the replies that they wait for.
#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/data/Zan_StoneData.h"
#include "Game/items/view/forge/Vey_LayerAllItemEnhance.h"
#include "Game/items/view/forge/Zan_LayerStoneList.h"
#include "Game/items/view/growthWindows.h"
#include "Game/items/view/pickers/ItemPickerLists.h"
#include "Game/monsters/data/GerMessages.h"
#include "Game/monsters/view/awakening/Vey_LayerAwakeMain.h"
#include "Game/monsters/view/detail/Vey_LayerGerDetail.h"
#include "Game/monsters/view/equipment/Zan_LayerGerEquipment.h"
#include "Game/monsters/view/growth/Zan_LayerGerEnhance.h"
#include "Game/monsters/view/growth/Zan_LayerGerUpdate.h"
#include "Game/monsters/view/lineup/Zan_LayerGerCommand.h"
#include "Game/monsters/view/openGerDetail.h"
#include "Game/monsters/view/partners/Zan_LayerGerAid.h"
#include "Game/monsters/view/pickers/Vey_LayerGeneralItemList.h"
#include "Game/player/data/SkinMessages.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/data/Zan_RoleTalentManager.h"
#include "Game/player/view/talents/Zan_LayerRoleTalent.h"
#include "Game/ui/Tutorial.h"
#include "Game/ui/Zan_Message.h"

namespace {

constexpr size_t destinySection = 2;
constexpr float partnersWaitSeconds = 16;

/// For equipment and for runes; within each, for a monster and for the trainer.
constexpr std::array<ResultText, 3> autoEquipFailures[2][2] = {
    {{{{1, TextId{"60000001"}}, {2, TextId{"60000010"}}, {3, TextId{"60000012"}}}},
     {{{1, TextId{"60000001"}}, {2, TextId{"60000022"}}, {3, TextId{"60000024"}}}}},
    {{{{1, TextId{"60000001"}}, {2, TextId{"60000011"}}, {3, TextId{"60000013"}}}},
     {{{1, TextId{"60000001"}}, {2, TextId{"60000023"}}, {3, TextId{"60000025"}}}}},
};

// Relies on the row types of neighbouring slots having consecutive values: 2 steps from
// firstChange is the type for the third slot.
ItemRowType following(ItemRowType first, int steps) {
    return ItemRowType{static_cast<int>(first) + steps};
}

/// Tells the player the level that is needed, if it is not reached.
bool passesLevel(int needed, std::string_view refusal) {
    // Reaching the level exactly is enough. If 30 is needed, level 29 gets the refusal with 30
    // filled in, and level 30 passes without a message.
    if (Zan_RoleData::getInstance()->getLevel() >= needed) return true;
    Zan_Message::showMessage(format(refusal, needed));
    return false;
}

}  // namespace

void Zan_LayerGerEquipment::bindButtons(LayoutBinder& layout) {
    // The numbered handlers take the slot as an index from 0.
    layout.buttons("onWeapon{}Click", EquipmentSheet::slotCount, &Zan_LayerGerEquipment::onWeaponClick);
    layout.buttons("onStoneMenu{}Click", StonePanel::slotCount, &Zan_LayerGerEquipment::onStoneMenuClick);
    layout.button("onStoneChangeClick", &Zan_LayerGerEquipment::onStoneChangeClick);
    layout.button("onAoYiChangeClick", &Zan_LayerGerEquipment::toggleStones);
    layout.button("onChangeAllEquip", &Zan_LayerGerEquipment::onChangeAllEquip);
    layout.button("onParterClick", &Zan_LayerGerEquipment::onParterClick);
    layout.button("onTalentClick", &Zan_LayerGerEquipment::onTalentClick);
    layout.button("onTRSpecialClick", [this] { open(trainerSpecializationWindow()); });
    layout.button("onWearSkinClick", [this] { open(trainerSkinWindow()); });
    // The trainer is passed as 0 here, not as the trainerGerID that getCurrentUid() would give.
    layout.button("onAllEnhanceClick",
                  [this] { open(make<Vey_LayerAllItemEnhance>(showsTrainer() ? 0 : getCurrentUid())); });
    layout.button("onTeamClick", [this] {
        // Does nothing when the page is not inside a Zan_LayerGerCommand.
        if (auto* pages = findAncestor<Zan_LayerGerCommand>()) pages->enterTeamPage();
    });
}

void Zan_LayerGerEquipment::bindMonsterButtons(LayoutBinder& layout) {
    // Wraps an action so that it gets the monster on show at the moment of the tap, not at
    // binding, and is skipped on the trainer's page. The action is captured by value because it
    // has to outlive this call.
    const auto button = [&](std::string_view selector, std::function<void(const GerData&)> action) {
        layout.button(selector, [this, action] {
            if (const GerData* monster = currentMonster()) action(*monster);
        });
    };
    button("onCardClick", [](const GerData& monster) { openGerDetail(monster.gerID); });
    button("onAttriClick", [this](const GerData& monster) { attributes_.open(monster.gerID); });
    button("onComposeClick", [](const GerData& monster) {
        const auto detail = Vey_LayerGerDetail::createWithGerID(monster.gerID);
        detail->showOnScene();
        detail->setScrollViewOffset(destinySection);
    });
    button("onLevelUpClick", [this](const GerData& monster) {
        completeOpenTutorialStep();
        open(Zan_LayerGerUpdate::create(monster.gerID, Zan_LayerGerUpdate::From::team));
    });
    button("onQualityUpClick",
           [this](const GerData& monster) { open(make<Zan_LayerGerEnhance>(monster.gerID)); });
    button("onGerRestoreClicked",
           [this](const GerData& monster) { open(monsterRestoreWindow(monster.gerID)); });
    button("onChangeClick", std::bind_front(&Zan_LayerGerEquipment::onChangeClick, this));
    button("onWakeClick", std::bind_front(&Zan_LayerGerEquipment::onWakeClick, this));
}

void Zan_LayerGerEquipment::listenToReplies() {
    listen(&Zan_LayerGerEquipment::sc_item_auto_up_equip);
    onArrival({GerLieuPosListReply::id}, [this] { onPartnersListed(); });
    listen<GerUnloadResult>([this](const GerUnloadResult& reply) {
        if (reply.result != teamSuccess) return;
        // The unloaded monster's page is gone, so the first monster's page is chosen before the
        // redraw rebuilds the pager. A refused unload leaves the page as it is.
        pager_.setPage(trainerCount_);
        dirty();
    });
    redrawOn(gerRemovals);
    // The page asks for the trainer's skins each time it opens, for the trainer's head and figure.
    redrawOn({SkinInfoReply::id});
}

// Wearing

void Zan_LayerGerEquipment::onWeaponClick(int slot) {
    if (showsTrainer()) {
        // The trainer's positions come from a table, whereas a monster's are the slot plus 1, so
        // that its slot 0 is position 1.
        const uint8_t position = ItemPosition::trainerEquipment[slot];
        return open(make<Zan_LayerListEquipChange>(following(ItemRowType::firstTrainerChange, slot), position,
                                                   wornUid(position), trainerGerID));
    }
    if (!currentMonster()) return;
    const auto position = static_cast<uint8_t>(slot + 1);
    // The row type is capped, so slots beyond the last change type share that type's list.
    open(make<Vey_LayerGeneralItemList>(GeneralPick{
        .type = GeneralType::equipmentSlot,
        .gerUid = getCurrentUid(),
        .itemUid = wornUid(position),
        .itemPos = position,
        .listKind = std::min(following(ItemRowType::firstChange, slot), ItemRowType::lastChange)}));
}

void Zan_LayerGerEquipment::onStoneChangeClick() {
    // The order matters: passesLevel() shows a message when it fails, and closing the stones must
    // neither be refused nor bring one up.
    if (stonesOpen_ ||
        passesLevel(Zan_StoneData::getInstance()->getUnLockLevel(), "角色达到%d级开放符文系统"))
        toggleStones();
}

void Zan_LayerGerEquipment::toggleStones() {
    stonesOpen_ = !stonesOpen_;
    // Marks all the slots, so that opening plays the effect on each; it has to come before
    // onResetMain(), whose showStones() uses the marks up. Heads and pages stay the same, so a
    // full dirty() is not needed.
    if (stonesOpen_) placedStones_.set();
    onResetMain();
}

void Zan_LayerGerEquipment::onStoneMenuClick(int slot) {
    if (showsTrainer()) {
        // The trainer has three gems but the panel has four slots, so a tap on slot 3 finds no
        // position and does nothing.
        if (const uint8_t* position = elementAt(ItemPosition::badges, slot))
            open(make<Zan_LayerListEquipChange>(ItemRowType::badgeChange, *position, wornUid(*position),
                                                trainerGerID, this));
        return;
    }
    // Each rune slot has its own level. The monster is tested first, so that a tap with nobody on
    // show brings no message about levels.
    if (!currentMonster() ||
        !passesLevel(Zan_StoneData::getInstance()->getUnLockLevel(slot), "角色达到%d级开放此栏位"))
        return;
    // Slot 3 is the essence rune; slots 0 to 2 are the ordinary ones.
    const uint8_t position = StonePanel::runePositions[slot];
    open(make<Zan_LayerStoneList>(position, wornUid(position), getCurrentUid(), currentSlot(), this));
}

void Zan_LayerGerEquipment::onChangeAllEquip() {
    // 0 means that there is neither a monster nor a trainer to equip.
    if (getCurrentUid() == 0) return;
    Zan_Message::showWait();
    // Remembered because the player may toggle the stones before the reply comes, and the reply is
    // handled by what was asked for.
    autoEquipKind_ = stonesOpen_ ? AutoEquipMode::runes : AutoEquipMode::equipment;
    ItemManager::getInstance()->cs_item_auto_up_equip(getCurrentUid(), *autoEquipKind_);
}

void Zan_LayerGerEquipment::sc_item_auto_up_equip(const ItemAutoUpEquipResult& reply) {
    Zan_Message::removeALLMessage();
    // Taking the kind also clears it. With no request on record the comparison is false, and the
    // reply is treated as one for equipment.
    const bool wereRunes = std::exchange(autoEquipKind_, std::nullopt) == AutoEquipMode::runes;
    // The two flags pick the row of texts: a refusal with result 2 for runes on the trainer's page
    // reads [1][1] and shows text 60000023.
    if (reply.result != 0)
        return Zan_Message::showResult(autoEquipFailures[wereRunes][showsTrainer()], reply.result);
    // The reply handled here is not asked which slots changed, so all of them play the effect at
    // the next drawing.
    if (wereRunes) placedStones_.set();
    dirty();
}

// Other windows

void Zan_LayerGerEquipment::onChangeClick(const GerData& monster) {
    completeOpenTutorialStep();
    // Lets the next onResetWnd() tell a monster that was replaced from a picker that was closed
    // without a choice.
    leavingUid_ = monster.gerID;
    // bindMonsterButtons() calls this only with a monster on show, so currentSlot() is a real slot
    // and the narrowing cast does not meet noIndex.
    open(make<Vey_LayerGeneralItemList>(GeneralPick{.type = GeneralType::slotMonster,
                                                    .teamType = GeneralPick::pageTeamType,
                                                    .teamPos = static_cast<uint8_t>(currentSlot())}));
}

void Zan_LayerGerEquipment::onWakeClick(const GerData& monster) {
    if (monster.getTemplateStar() < awakeningStar) return Zan_Message::showMessage("只有7星精灵才能进行觉醒");
    // Goes on top of this page, unlike the windows that open() pushes in place.
    pushLayer(make<Vey_LayerAwakeMain>(monster.gerID), Push::onTop);
}

void Zan_LayerGerEquipment::onTalentClick() {
    if (passesLevel(Zan_RoleTalentManager::getInstance()->getUnLockLevel(), getText("20000311")))
        open(make<Zan_LayerRoleTalent>());
}

void Zan_LayerGerEquipment::onParterClick() {
    Zan_TeamData& team = *Zan_TeamData::getInstance();
    // The first partner place's level opens the whole system, so the list of places must not be
    // empty.
    if (!passesLevel(team.getLieutenants().front().lockLevel, "角色等级达到%d级才可开启小伙伴系统。")) return;
    if (team.getIsStart() == 1) return open(make<Zan_LayerGerAid>(getCurrentUid()));
    // The wait begins before the request is sent, so that onPartnersListed() recognises the reply
    // as one the player asked for.
    awaitsPartners_.await(partnersWaitSeconds);
    team.cs_ger_lieu_pos_list();
}

void Zan_LayerGerEquipment::onPartnersListed() {
    // The same list can arrive without a tap on the button; then no window may open by itself.
    if (!awaitsPartners_.end()) return;
    Zan_Message::removeALLMessage();
    // The list has come but the system still has not started, so a message takes the window's
    // place.
    if (Zan_TeamData::getInstance()->getIsStart() != 1) return Zan_Message::showMessage(getText("60000014"));
    // Opens for the monster or trainer on show now, which may differ from the one at the tap.
    open(make<Zan_LayerGerAid>(getCurrentUid()));
}
