/*
 * Shows one machine with its seed, its countdown and the sum its harvest will bring, for the owner
 * or for a visitor. A reset draws the machine, the seed, the product and the buttons in that
 * order, and the product relies on the base amount that the seed step leaves in baseProduct_. The
 * records are read through record() at each step, so a reply that changed them shows at the next
 * draw. Uprooting goes through the field screen, while adding energy is sent from here. The tick
 * counts down a visitor's wait and then looks at the buttons again.
 */
#include "Game/homeland/view/field/Vey_LayerMachineInformation.h"

#include "Common/text/Format.h"
#include "Game/homeland/data/HomeRules.h"
#include "Game/homeland/data/Vey_HomeLandInterface.h"
#include "Game/homeland/data/Vey_HomeLandManager.h"
#include "Game/homeland/view/field/Vey_LayerHomeLandMain.h"
#include "Game/homeland/view/field/Vey_NodeHomeLandMachine.h"
#include "Game/items/view/ItemLooks.h"
#include "Game/monsters/view/MonsterLooks.h"
#include "Game/player/data/Zan_FriendManager.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/data/unionTechnologyBonus.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/NSGameHelperText.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "Game/ui/view/placement.h"
#include "engine/controls/Button.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace {

/// The union's technologies that raise coin and reputation crops.
constexpr uint32_t coinTechnology = 111;
// The bonus for these ids comes in hundredths of a percent: showProduct divides it by 100, so 250
// reads as 2.5%.
constexpr uint32_t reputationTechnology = 110;

}  // namespace

// Keeps references to the homeland and the homestead, so both must outlive this window.
Vey_LayerMachineInformation::Vey_LayerMachineInformation(Vey_HomeLandInterface& homeland,
                                                         Vey_HomeSteadData& stead, int number)
    : homeland_(homeland), stead_(stead), number_(number) {
    loadLayout("ccbfiles/gui_homeland_jqinformation.ccbi");
    // Added energy changes the total and whether more can be added, so just those two parts are
    // drawn again.
    onArrival({HomeSteadAddEnergyReply::id}, [this] {
        Zan_Message::removeALLMessage();
        showButtons();
        showProduct();
    });
    listen<HomeSteadUprootSeedReply>([this](const HomeSteadUprootSeedReply& reply) {
        Zan_Message::removeALLMessage();
        // The reply's value is the number of the uprooted machine. When it is this one the button
        // goes dead, so the same machine can't be uprooted twice from here.
        if (auto* button = dynamic_cast<Button*>(uproot_.get())) button->setEnabled(reply.value != number_);
    });
}

void Vey_LayerMachineInformation::bind(LayoutBinder& layout) {
    layout.member("m_pNodeMachine", machineHolder_);
    layout.member("m_pNodeProtected", protected_);
    layout.member("m_pNodeUnAddEngery", unAddEnergy_);
    layout.member("m_pSeedIcon", seedIcon_);
    layout.member("m_pItemFrame", itemFrame_);
    layout.member("m_pProductIcon", productIcon_);
    layout.member("m_pProductItemIcon", productItemIcon_);
    layout.member("m_pNodeMonster", monsterCard_);
    layout.member("m_pItemName", itemName_);
    layout.member("m_pItemProduct", itemProduct_);
    layout.member("m_pMonsterAddPersents", monsterPercent_);
    layout.member("m_pEngeryAddPersents", energyPercent_);
    layout.member("m_pEngeryAddBuilding", buildingPercent_);
    layout.member("m_pNodeTechnology", technologyRow_);
    layout.member("m_pTechnologyAddPersents", technologyPercent_);
    layout.member("m_pCountDownText", countDown_);
    layout.member("m_pTotalProduct", totalProduct_);
    layout.member("m_pTechnologySum", technologySum_);
    layout.member("m_pCoolDownText", coolDown_);
    layout.member("m_pBtnRootUp", uproot_);
    layout.member("m_pBtnAddEngery", addEnergy_);
    layout.button("onCloseClicked", [this] { popLayer(Reset::yes); });
    layout.button("onRootUpClicked", [this] {
        if (auto* field = findAncestor<Vey_LayerHomeLandMain>()) field->onTryUpRoot(number_);
    });
    layout.button("onAddEngeryClicked", &Vey_LayerMachineInformation::onAddEngeryClicked);
}

Vey_HomeSteadMachine* Vey_LayerMachineInformation::record() const {
    // With 4 as the highest unlocked number, machine 5 gives null even if the homestead holds an
    // entry for it.
    if (number_ > stead_.getMaxMunberUnlocked()) return nullptr;
    return stead_.queryHomeSteadMachineByNumber(number_);
}

// showSeed must run before showProduct, which multiplies up the base amount stored there.
void Vey_LayerMachineInformation::onResetWnd() {
    showMachine();
    showSeed();
    showProduct();
    showButtons();
}

void Vey_LayerMachineInformation::showMachine() {
    // Each reset makes a new copy of the machine, so the old one has to go or they would pile up.
    machineHolder_->removeAllChildren();
    const Ref<Vey_NodeHomeLandMachine> machine = homeland_.createMachineByNumber(number_);
    if (!machine) return;
    // The display flag, the friend's id and the time label are set before activateMachine, because
    // that call draws at once: the flag and the id decide which buttons appear, and the label gets
    // its first countdown in the same call.
    machine->setDisplayOnly();
    if (!stead_.isOwenData()) machine->setFriendID(stead_.getRoleID());
    machine->setTimeTextProxy(countDown_);
    machine->activateMachine(&stead_);
    addCentered(*machineHolder_, machine);
}

void Vey_LayerMachineInformation::showSeed() {
    const Vey_HomeSteadMachine* machine = record();
    if (!machine) return;
    NSGameHelper::setItemIconDetailByTid(machine->seedItemID, 0, {seedIcon_, itemName_, itemFrame_});
    homeland_.getConfigure().setSeedMaturePicById(productItemIcon_, machine->seedItemID);
    homeland_.getConfigure().setSeedMaturePicById(productIcon_, machine->seedItemID);
    // The base amount depends on the level of the homestead's owner, so a visit uses the friend's
    // level and not the player's.
    const int level = stead_.isOwenData()
                          ? Zan_RoleData::getInstance()->getLevel()
                          : Zan_FriendManager::getInstance()->getFriendLevel(stead_.getRoleID());
    const Vey_HomelandProduct* product = homeland_.getConfigure().getBaseProduct(level);
    // Without a product for the level, baseProduct_ and its label keep what they had; the amount
    // starts at 0.
    if (!product) return;
    baseProduct_ = product->getRealProduct(machine->seedItemID,
                                           homeland_.getConfigure().getSeedTypeByTID(machine->seedItemID));
    itemProduct_->setText(shown::count(baseProduct_));
}

// Works without a record too: energy and technology then count as 0, while the pet and the
// building are still shown.
void Vey_LayerMachineInformation::showProduct() {
    const Vey_HomeSteadMachine* machine = record();
    const Vey_HomeLandConfigure& configure = homeland_.getConfigure();
    int monster = 0;
    monsterCard_->setVisible(stead_.hasMonster());
    if (stead_.hasMonster()) {
        const Vey_HomeSteadInformation& pet = stead_.information;
        // The own pet is looked up by its uid, a friend's by its type and quality.
        if (stead_.isOwenData()) {
            NSGameHelper::setMonsterCardDetailByUid(pet.monsterUID, {.picture = monsterCard_});
            monster = configure.getMonsterAddPersentByUID(pet.monsterUID);
        } else {
            NSGameHelper::setMonsterCardDetailByTid(pet.monsterTypeId, pet.monsterQuality,
                                                    {.picture = monsterCard_});
            monster = configure.getMonsterAddPersentByTID(pet.monsterTypeId);
        }
        // The gain from matings is added to the pet's own percentage: 10 with a matingAdd of 5
        // shows as 15%.
        monster += pet.matingAdd;
    }
    monsterPercent_->setText(format("%d%%", monster));

    Vey_HomeLandManager& home = *Vey_HomeLandManager::getInstance();
    const bool own = stead_.isOwenData();
    const Vey_HomeLandStateData* stage = own ? home.getNowState() : home.getFriendState();
    // The stage may be missing, and so may the factory in it; in both cases the building adds 0%.
    const Vey_HomeLandFunctionData* factory = stage ? stage->getFunction(HomeBuilding::goldFactory) : nullptr;
    const int building =
        factory ? buildingBonusPercent(factory->level, own ? home.getStage() : home.getFrindInfo().stage) : 0;
    buildingPercent_->setText(format("%d%%", building));

    const int energy = machine ? static_cast<int>(machine->addEnergy) : 0;
    energyPercent_->setText(format("%d%%", energy));

    const SeedType kind = machine ? configure.getSeedTypeByTID(machine->seedItemID) : SeedType::none;
    int technology = 0;
    // Other kinds of seed get no technology bonus, which also hides the technology row and the sum
    // below the total.
    if (kind == SeedType::coin || kind == SeedType::reputation) {
        technology = unionTechnologyBonus(kind == SeedType::coin ? coinTechnology : reputationTechnology);
    }
    // The union's technology raises the total of the other bonuses, and one more is added: the line under the
    // total shows that sum, since 100 with 5%, 8% and 8% makes 123 and not 121.
    technologyRow_->setVisible(technology > 0);
    technologyPercent_->setText(format("%g%%", technology / 100.0));
    const int64_t total = harvestTotal(baseProduct_, monster, energy, building, technology);
    totalProduct_->setText(shown::count(total));
    technologySum_->setVisible(technology > 0);
    // The same sum with technology left at 0 gives the middle figure of the line: 100 with 5%, 8%
    // and 8% is written as 100 + 21% = 121.
    const int64_t beforeTechnology = harvestTotal(baseProduct_, monster, energy, building, 0);
    technologySum_->setText(format("%d + %d%% = %d，%d × %g%% + 1 = %d", baseProduct_,
                                   monster + energy + building, beforeTechnology, beforeTechnology,
                                   100 + technology / 100.0, total));
}

// The owner gets the uproot button. A visitor gets exactly one of the energy button and the
// waiting node, and a machine without a record counts as waiting.
void Vey_LayerMachineInformation::showButtons() {
    const bool own = stead_.isOwenData();
    const Vey_HomeSteadMachine* machine = record();
    uproot_->setVisible(own);
    const bool canTake = !own && machine && machine->canAddEnergy();
    addEnergy_->setVisible(canTake);
    unAddEnergy_->setVisible(!own && !canTake);
}

// A visitor waits for the machine's rest from the last energy to end.
void Vey_LayerMachineInformation::tick(float seconds) {
    Vey_FunctionMainWnd::tick(seconds);
    Vey_HomeSteadMachine* machine = record();
    // The waiting node's visibility is the switch for the countdown: it is hidden for the owner
    // and for a visitor who can add energy now.
    if (!unAddEnergy_->isVisible() || !machine) return;
    // Widened to 64 bits before the subtraction, so a stop time already past gives a negative
    // number: 100 against a server time of 160 is -60.
    const int64_t remaining = int64_t{machine->addEnergyStopTime} - serverTime();
    if (remaining > 0) return coolDown_->setText(NSGameHelper::formatTimeStringHMS(remaining));
    // Cleared in the homestead's own record, not in a copy, before showButtons asks canAddEnergy
    // again. If the answer is yes, the waiting node is hidden and this branch is not entered on
    // the next tick.
    machine->addEnergyStopTime = 0;
    coolDown_->setText("00时00分00秒");
    showButtons();
}

void Vey_LayerMachineInformation::onAddEngeryClicked() {
    if (stead_.isOwenData()) return;
    // The wait message stays until HomeSteadAddEnergyReply arrives and its handler removes it.
    Zan_Message::showWait();
    homeland_.cs_homestead_addenergy(stead_.getRoleID(), static_cast<uint8_t>(number_));
}
