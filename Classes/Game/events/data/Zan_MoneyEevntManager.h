// The activities that the server configures, the day's four energy gifts and the emperor's sign-in.
#pragma once

#include "Common/Singleton.h"
#include "Common/net/Messaging.h"
#include "Game/events/data/ActivityMessages.h"

inline constexpr int energyWindowCount = 4;

namespace SettingKey {
/// The energy window is the current one.
std::string energyWindowCurrent(int index);
/// The player has opened the energy page during the window.
std::string energyWindowSeen(int index);
}  // namespace SettingKey

class Zan_MoneyEevntManager : public Singleton<Zan_MoneyEevntManager>, public MessageListener {
public:
    Zan_MoneyEevntManager();

    void cs_activity_get_list();
    void cs_activity_info(uint16_t activityID);
    /// Sends the row's choices with it. Sends nothing for an activity that is not in the list.
    void cs_activity_draw(uint16_t activityID, uint16_t drawID);

    /// In the server's order, later additions last.
    const std::vector<Zan_MoneyEevntData>& getEventList() const { return activities_; }
    Zan_MoneyEevntData* getEventDataByActivityID(uint16_t activityID);
    Zan_MoneyEevntUnit* findUnit(uint16_t activityID, uint16_t drawID);
    /// For one whose time has run out. Counts as a change.
    void removeActivity(uint16_t activityID);
    /// Whether an activity has come or gone. Whoever rebuilds from the list clears it.
    bool gethasChange() const { return hasChange_; }
    void sethasChange(bool hasChange) { hasChange_ = hasChange; }

    void cs_activity_energy();
    void cs_role_get_energy();

    /// Null outside 0 to 3. A window that the server has not told of is all zeros.
    const Zan_MoneyEventEnergy* getEventEnergyByIndex(int index) const;
    /// The first window that holds the server's time, or null.
    const Zan_MoneyEventEnergy* getCurrentEventEnergy() const;

    void cs_activity_sign_emperor_info();
    void cs_activity_sign_up();
    void cs_activity_sign_get_reward();

    const Zan_MoneySignEmperor& getSignEmperor() const { return emperor_; }

private:
    void sc_activity_get_list(const ActivityListReply& reply);
    void sc_activity_info(const Partial<ActivityInfoReply>& reply);
    void sc_activity_draw(const Partial<ActivityDrawResult>& reply);
    void sc_activity_update(const ActivityUnitUpdate& update);
    void sc_activity_record_update(const ActivityTotalUpdate& update);
    void sc_activity_energy(const ActivityEnergyReply& reply);
    void sc_role_get_energy(const RoleGetEnergyResult& reply);
    void sc_activity_sign_emperor_info(const ActivitySignEmperorReply& reply);
    void sc_activity_sign_get_reward(const ActivitySignRewardResult& reply);
    void sc_activity_sign_up(const ActivitySignUpResult& reply);

    std::vector<Zan_MoneyEevntData> activities_;
    bool hasChange_ = false;
    std::array<Zan_MoneyEventEnergy, energyWindowCount> energyWindows_;
    Zan_MoneySignEmperor emperor_;
};
