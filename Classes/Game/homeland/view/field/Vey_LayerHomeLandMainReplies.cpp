// What the field screen does with the homestead's replies. The entrance has applied those it keeps.
#include "Common/text/Zan_TextMgr.h"
#include "Game/homeland/data/Vey_HomeLandInterface.h"
#include "Game/homeland/view/field/Vey_LayerHomeLandMain.h"
#include "Game/homeland/view/field/Vey_NodeHomeLandMachine.h"
#include "Game/player/data/RoleMessages.h"
#include "Game/player/data/Zan_FriendManager.h"
#include "Game/rewards/data/gainsList.h"
#include "Game/ui/Zan_Message.h"
#include "engine/controls/ScrollView.h"

namespace {

// Matched against the valueID of a harvest's reward to choose which gain the machine's node shows;
// a reward with another id plays neither.
constexpr uint16_t coinItem = 20007;
constexpr uint16_t reputationItem = 20006;

// Overwrites the held record in place, so pointers to it stay good. A number the homestead doesn't
// hold changes nothing.
void copyMachine(Vey_HomeSteadData& stead, const Vey_HomeSteadMachine& machine) {
    if (Vey_HomeSteadMachine* held = stead.queryHomeSteadMachineByNumber(machine.number)) *held = machine;
}

}  // namespace

// Several handlers drop the wait message first and then leave if a friend's field is on show: the
// wait must end wherever the player is by then, but a reply about the own homestead must not
// redraw a friend's machines.
void Vey_LayerHomeLandMain::listenToServer() {
    onArrival({RoleUpdateCoin::id, RoleUpdateReputation::id, RoleUpdateGold::id},
              [this] { redrawCounters(); });
    listen<HomeSteadError>([this](const HomeSteadError& error) { onError(error.result); });
    onArrival({HomeSteadInfoReply::id}, [this] {
        Zan_Message::removeALLMessage();
        dirty();
        paging_ = false;
        setScrollTouch(true);
        if (scroll_) scroll_->setOffset({0, 0});
    });
    listen<HomeSteadFriendInfoReply>([this](const HomeSteadFriendInfoReply& reply) {
        // An answer can come after the player has moved on, so it counts just when it is about the
        // friend whose field is on show.
        if (isOwnField() || reply.getRoleID() != stead_->getRoleID()) return;
        homeland_.getFriendHomeStead() = reply;
        // The reply is stored before this test: under an open sub layer the data is new, while the
        // machine nodes stay as they were.
        if (getSubLayer()) return;
        buildMachines();
        redrawPlaces();
    });
    listen<HomeSteadUnlockMachineReply>([this](const HomeSteadUnlockMachineReply& machine) {
        Zan_Message::removeALLMessage();
        if (!isOwnField()) return;
        // Copied before the node is activated, because activateMachine looks the record up in the
        // homestead and draws the machine locked if it finds none.
        copyMachine(*stead_, machine);
        if (Vey_NodeHomeLandMachine* node = machineAt(machine.number)) node->activateMachine(stead_);
        redrawPlace(machine.number);
        // Unlocking machine 3 makes 4 the next that can be unlocked, so the neighbour's place
        // changes too.
        redrawPlace(machine.number + 1);
        redrawCounters();
    });
    listen<HomeSteadUprootSeedReply>([this](const HomeSteadUprootSeedReply& reply) {
        Zan_Message::removeALLMessage();
        if (!isOwnField()) return;
        redrawPlace(reply.value);
    });
    listen<HomeSteadHarvestReply>([this](const HomeSteadHarvestReply& reply) {
        // Ended ahead of the field check, so a harvest whose reply arrives on a friend's field is
        // not left open.
        harvest_.end();
        Zan_Message::removeALLMessage();
        if (!isOwnField()) return;
        redrawPlace(reply.machine.number);
        Vey_NodeHomeLandMachine* place = machineAt(reply.machine.number);
        // Either the reward's value or the node may be missing; the place and the counters are
        // redrawn all the same.
        if (const auto reward = reply.reward.readRewardTemplateValue(); reward && place) {
            if (reward->valueID == reputationItem) place->rewardReputation(reward->number);
            if (reward->valueID == coinItem) place->rewardCoin(reward->number);
        }
        redrawCounters();
    });
    listen<HomeSteadSeedingReply>([this](const HomeSteadSeedingReply& machine) {
        Zan_Message::removeALLMessage();
        if (!isOwnField()) return;
        redrawPlace(machine.number);
        redrawCounters();
    });
    listen<HomeSteadUpdateMachine>([this](const HomeSteadUpdateMachine& machine) {
        Zan_Message::removeALLMessage();
        if (!isOwnField()) return;
        redrawPlace(machine.number);
    });
    // No test for the own field here: the mating is with a friend's pet, so the reply belongs to a
    // visit.
    listen<HomeSteadMatingReply>([this](const HomeSteadMatingReply& reply) {
        Zan_Message::removeALLMessage();
        reply.reward.showRewardMoreWithSerbuffer(this);
        redrawPet();
        redrawCounters();
    });
    onArrival({HomeSteadMatedByFriend::id}, [this] {
        redrawPet();
        redrawCounters();
    });
    listen<HomeSteadAddEnergyReply>([this](const HomeSteadAddEnergyReply& reply) {
        Zan_Message::removeALLMessage();
        redrawPet();
        Zan_MessageList::showMessageDetail(gainsList(getText("20000382"), reply.reward.values()), this);
        redrawPlace(reply.number);
        redrawCounters();
    });
    listen<HomeSteadEnergyFromFriend>([this](const HomeSteadEnergyFromFriend& push) {
        Zan_Message::removeALLMessage();
        redrawPlace(push.number);
        redrawPet();
        redrawCounters();
    });
    listen<HomeSteadFriendLogReply>([this](const HomeSteadFriendLogReply& reply) {
        Zan_Message::removeALLMessage();
        if (isOwnField() || reply.roleID != stead_->getRoleID()) return;
        // The reply is const, so the entries are copied before each gets the friend's name as its
        // target.
        std::vector<Vey_HomeSteadLog> logs = reply.logs;
        for (Vey_HomeSteadLog& log : logs) log.target = stead_->information.roleName;
        if (Ref<Zan_LayerWindow> records = homeland_.craeteRecordLogDialog(logs))
            pushLayer(records, Push::onTop);
    });
    // The push is used just as a signal. The friend's whole homestead is asked for again, and the
    // answer comes in through the HomeSteadFriendInfoReply handler above, which redraws the
    // machines. A role no longer among the friends is not asked about.
    listen<HomeSteadSyncAddEnergy>([this](const HomeSteadSyncAddEnergy& push) {
        if (isOwnField() || push.roleID != stead_->getRoleID()) return;
        if (Zan_FriendManager::getInstance()->queryFriendDataByRoleID(push.roleID))
            homeland_.cs_homestead_get_friend_info(push.roleID);
    });
}
