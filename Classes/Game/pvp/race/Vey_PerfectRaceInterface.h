// The entrance of the king race: the race's state and lists as the server last told them, every race
// request, and the way into the race's windows. The windows read the state here and hear some replies
// themselves, after this entrance has stored them.
#pragma once

#include <optional>

#include "Game/player/CCFunctionInterface.h"
#include "Game/pvp/race/data/RaceMessages.h"
#include "Game/ui/PendingRequest.h"

class Zan_LayerWindow;

class Vey_PerfectRaceInterface : public NSGameFunction::CCFunctionInterface {
public:
    Vey_PerfectRaceInterface();

    // The windows, each given this entrance; null when one cannot be made.
    Ref<Zan_LayerWindow> createEntryDialog() override;
    /// The main window.
    Ref<Zan_LayerWindow> createFunctionDialog() override;
    Ref<Zan_LayerWindow> createRuleDialog();
    Ref<Zan_LayerWindow> createGroupPlayerDialog(int group);
    Ref<Zan_LayerWindow> createApplyDialog();
    Ref<Zan_LayerWindow> createGroupRecordDialog();
    Ref<Zan_LayerWindow> createGroupRecordDialogByGroupID(int group);
    /// Of the finals fight cached for the place.
    Ref<Zan_LayerWindow> createFinalRecordDialog(int pos);
    Ref<Zan_LayerWindow> createFinalLivingDialog();
    Ref<Zan_LayerWindow> createGroupLivingDialog();
    Ref<Zan_LayerWindow> createSelfRaceRecordDialog();
    Ref<Zan_LayerWindow> createGuessDialog();
    void onLoadingScene() override;

    /// From a race entrance, or from a race window's close button with the window as the sender.
    void onEntryClicked(Node* sender) override;

    // Navigation: each puts a window into the main scene's sub-layer slot.

    /// The sign-up window during the sign-up, else the main window.
    void goNormalLayer();
    void goLiving();
    void onLiveingClicked() { goLiving(); }
    void onOpenGroup(int group);
    void goGroupRecordLayer(int group);
    void onGroupRecordClicked() { goGroupRecordLayer(1); }
    void openFinalRecord(int pos);
    /// Opens the cached fight of a finals place, or asks for it first.
    void onFinalRecordClicked(int pos);
    void onPreRecordClicked();

    // Requests.

    void cs_race_history(uint8_t kind, uint8_t group, uint16_t firstIndex, uint16_t count);
    void cs_race_replay(uint64_t replayId) { send(RaceReplay{replayId}); }
    void cs_race_fight_list(uint8_t group) { send(RaceFightList{group}); }
    /// The reply signs the player up in the store, however late it comes; one that nobody asked for does not.
    void cs_race_sign();
    void cs_race_info() { send(RaceInfo{}); }
    void cs_race_enter() { send(RaceEnter{}); }
    void cs_race_leave() { send(RaceLeave{}); }
    void cs_race_pos_history(uint8_t pos) { send(RacePosHistory{pos}); }
    void cs_race_is_open() { send(RaceIsOpen{}); }
    void cs_race_self_record() { send(RaceSelfRecord{}); }
    void cs_race_guess_info() { send(RaceGuessInfo{}); }
    /// The coins go first on the wire.
    void cs_race_guess(uint32_t roleId, uint32_t coin) { send(RaceGuess{coin, roleId}); }
    void cs_race_auto_sign() { send(RaceAutoSign{}); }
    void cs_race_auto_unsign() { send(RaceAutoUnsign{}); }

    // The state.

    bool getCanEnter() const { return canEnter_; }
    uint8_t getStep() const { return info_.step; }
    uint32_t getTimeStap() const { return info_.timeStap; }
    uint16_t getSessionId() const { return info_.sessionId; }
    bool getIsSign() const { return info_.isSign; }
    void setIsSign(bool signedUp) { info_.isSign = signedUp; }
    const std::string& getKingName() const { return info_.kingName; }
    /// The last champion's role id; 0 when there is none.
    uint32_t getKingID() const { return info_.kingID; }
    uint8_t getGroupId() const { return info_.groupId; }
    bool getAutoSign() const { return info_.autoSign; }
    bool getOpenNewWnd() const { return openNewWnd_; }
    void setOpenNewWnd(bool fromBanner) { openNewWnd_ = fromBanner; }
    bool getOpenRaceMainOrRaceApply() const { return openRaceMainOrRaceApply_; }
    void setOpenRaceMainOrRaceApply(bool open) { openRaceMainOrRaceApply_ = open; }
    bool getInfoLoaded() const { return infoLoaded_; }
    const std::vector<Vey_RacePos>& getRaceList() const { return info_.raceList; }
    bool getIsLiving() const;
    int getGroupRaceStatus(int group) const;

    /// Null when the group was never asked for, or is no group.
    const std::vector<Vey_RaceFighter>* queryFightPlayerListByGroupId(int group) const;
    const Vey_RacePos* queryFinalPlayerByPos(int pos) const;
    /// The player's first place in the list that is at most `maxPos`.
    const Vey_RacePos* queryFinalPlayerByRoleID(uint32_t roleId, int maxPos) const;
    const Vey_RaceRecordWithPos* queryFinalRecordByPos(int pos) const;
    const std::vector<Vey_RaceRecord>& getSelfRecords() const { return selfRecords_; }

private:
    void sc_race_info(const RaceInfoReply& reply);
    void sc_race_fight_list(const RaceFightListReply& reply);
    void sc_race_pos_history(const RacePosHistoryReply& reply);
    void sc_race_new_pos(const RaceNewPos& push);
    void sc_race_new_status(const RaceNewStatus& push);
    void sc_race_is_open(const RaceIsOpenReply& reply);
    void sc_race_sign(const RaceSignReply& reply);
    void sc_race_auto_sign(const RaceAutoSignReply& reply);
    void sc_race_auto_unsign(const RaceAutoUnsignReply& reply);
    void sc_race_self_record(const RaceSelfRecordReply& reply);

    /// Whether the player has the level and the race is open to him; if not, says so.
    bool checkEnableFunction() const;
    /// Puts the window in the slot, or logs the line when there is none; answers whether it went in.
    static bool putIn(const Ref<Zan_LayerWindow>& window, std::string_view failure);
    /// A new race has begun: the groups, finals fights and own fights fetched for the last one are dropped.
    void forgetRace();

    bool canEnter_ = true;
    RaceInfoReply info_;
    bool openNewWnd_ = false;
    bool openRaceMainOrRaceApply_ = false;
    /// A way in waits for the race's step; its reply may come after the wait.
    PendingRequest entering_;
    /// The sign-ups under way, which the entrance listens to.
    int signUpsAsked_ = 0;
    bool entryAsked_ = false;
    bool entryLate_ = false;
    bool infoLoaded_ = false;
    int pendingFinalPos_ = 0;
    std::array<std::optional<std::vector<Vey_RaceFighter>>, 8> fighters_;
    std::vector<Vey_RaceRecordWithPos> finalRecords_;
    std::vector<Vey_RaceRecord> selfRecords_;
};
