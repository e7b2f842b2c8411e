// The entrance of the homeland. It keeps the player's homestead and the one last visited, and builds the
// homestead's windows. The replies that only the field screen acts on are left to it.
#pragma once

#include "Game/homeland/data/HomeSteadMessages.h"
#include "Game/homeland/data/Vey_HomeLandConfigure.h"
#include "Game/player/CCFunctionInterface.h"
#include "Game/ui/PendingRequest.h"

class Vey_NodeHomeLandMachine;

class Vey_HomeLandInterface : public NSGameFunction::CCFunctionInterface {
public:
    Vey_HomeLandInterface();

    void onLoadingScene() override;

    const Vey_HomeLandConfigure& getConfigure() const { return configure_; }
    bool isOpened() const;

    // The two homesteads stay where they are for as long as the entrance lives. What the own field's
    // machines become lands here, however late its reply comes; the field screen redraws after.
    Vey_HomeSteadData& getSelfHomeStead() { return own_; }
    Vey_HomeSteadFriendData& getFriendHomeStead() { return visited_; }
    Vey_HomeSteadInformation& getSelfHomeLandInfo() { return own_.information; }
    /// The newest entries of the own record book, oldest first.
    const std::vector<Vey_HomeSteadLog>& getLogs() const { return logs_; }
    /// When the own homestead last came from the server.
    uint32_t getLastTime() const { return lastTime_; }
    void setLastTime(uint32_t time) { lastTime_ = time; }

    /// Whether the bag holds enough of the item for one of its recipes.
    bool canCompose(uint16_t typeID) const;
    const Vey_HomeSteadComposeData* getComposeDataByTypeID(uint16_t typeID) const;

    // Ways in.

    void onEntryClicked(Node* sender) override;
    void onGoldFactoryEntryClicked(Node* sender);
    void goHomeStead();
    /// Shows the friend's field once it has come.
    void goFriendStead(uint32_t roleID);

    // Windows; null when one cannot be built.

    Ref<Zan_LayerWindow> createEntryDialog() override;
    Ref<Zan_LayerWindow> createFunctionDialog() override;
    Ref<Zan_LayerWindow> createHomeStead(Vey_HomeSteadData& stead);
    Ref<Vey_NodeHomeLandMachine> createMachineByNumber(int number);
    Ref<Vey_NodeHomeLandMachine> createMachineByData(const Vey_HomeLandMachineCfg& machine, bool isFirst);
    /// The own book, given `getLogs()`, follows the entries as they come.
    Ref<Zan_LayerWindow> craeteRecordLogDialog(const std::vector<Vey_HomeSteadLog>& logs);
    Ref<Zan_LayerWindow> createChooseSeedDialog(int number);
    Ref<Zan_LayerWindow> createUnlockMachineRemindDialog(int number);
    Ref<Zan_LayerWindow> createMattingRemindDialog();
    Ref<Zan_LayerWindow> createMachineInfoByNumber(Vey_HomeSteadData& stead, int number);

    // Requests.

    void cs_homestead_get_info() { send(HomeSteadGetInfo{}); }
    void cs_homestead_get_friend_info(uint32_t roleID) { send(HomeSteadGetFriendInfo{roleID}); }
    void cs_homestead_unlock_machine(uint8_t number) { send(HomeSteadUnlockMachine{number}); }
    void cs_homestead_uproot_seed(uint8_t number) { send(HomeSteadUprootSeed{number}); }
    void cs_homestead_harvest(uint8_t number) { send(HomeSteadHarvest{number}); }
    void cs_homestead_seeding(uint8_t number, uint16_t seed) { send(HomeSteadSeeding{number, seed}); }
    /// 0 takes the pet away.
    void cs_homestead_change_ger(uint64_t gerID) { send(HomeSteadChangeGer{gerID}); }
    void cs_homestead_mating(uint32_t roleID) { send(HomeSteadMating{roleID}); }
    void cs_homestead_addenergy(uint32_t roleID, uint8_t number) { send(HomeSteadAddEnergy{roleID, number}); }
    void cs_homestead_get_log() { send(HomeSteadGetLog{}); }
    void cs_homestead_get_friend_log(uint32_t roleID) { send(HomeSteadGetFriendLog{roleID}); }
    /// Shows the wait box.
    void cs_homestead_compose(uint16_t costTypeID, uint16_t count);
    void cs_homestead_compose_list() { send(HomeSteadComposeList{}); }

private:
    void pushLog(Vey_HomeSteadLog log);

    void sc_homestead_get_info(const HomeSteadInfoReply& reply);
    void sc_homestead_get_friend_info(const HomeSteadFriendInfoReply& reply);
    void sc_homestead_unlock_machine(const HomeSteadUnlockMachineReply& reply);
    /// A machine of the own field as a reply or push gives it whole.
    void keepMachine(const Vey_HomeSteadMachine& machine);
    void sc_homestead_uproot_seed(const HomeSteadUprootSeedReply& reply);
    void sc_homestead_change_ger(const HomeSteadChangeGerReply& reply);
    void sc_homestead_mating(const HomeSteadMatingReply& reply);
    void sc_homestead_mated_by_friend(const HomeSteadMatedByFriend& push);
    void sc_homestead_addenergy(const HomeSteadAddEnergyReply& reply);
    void sc_homestead_energy_from_friend(const HomeSteadEnergyFromFriend& push);
    void sc_homestead_get_log(const HomeSteadLogReply& reply);
    void sc_homestead_compose_list(const HomeSteadComposeListReply& reply);

    Vey_HomeLandConfigure configure_;
    Vey_HomeSteadData own_;
    Vey_HomeSteadFriendData visited_;
    PendingRequest visiting_;
    std::vector<Vey_HomeSteadLog> logs_;
    std::vector<Vey_HomeSteadComposeData> recipes_;
    uint32_t lastTime_ = 0;
};
