/*
 * Holds the client's copy of the activities, the energy windows and the emperor's sign-in, and
 * talks to the server about them. Requests go out through the cs_ methods, and the replies reach
 * the sc_ handlers that the constructor registers, which write the result into the stored records.
 * Activities fill up in two stages: the list brings the headings, and a later info reply brings
 * the details, which is dropped when its activity is not held. Draw results and updates then
 * change single fields of what is stored.
 */
#include "Game/events/data/Zan_MoneyEevntManager.h"

#include <bitset>
#include <limits>

#include "Common/Lookup.h"
#include "Common/text/Format.h"
#include "Game/ui/Zan_Message.h"
#include "engine/platform/Settings.h"

namespace {

// Takes the windows by deduced type, so that the const getter and the claim handler, which writes
// to the window, share one search. A window includes its start and excludes its end: with 100 to
// 200 and 200 to 300, time 200 falls in the second.
auto* currentWindow(auto& windows) {
    return findIf(windows, [](const Zan_MoneyEventEnergy& window) { return window.holds(serverTime()); });
}

}  // namespace

// Index 2 gives "isClickEnergy2_1". Only the suffix keeps this key apart from that of
// energyWindowSeen.
std::string SettingKey::energyWindowCurrent(int index) {
    return format("isClickEnergy%d_1", index);
}

std::string SettingKey::energyWindowSeen(int index) {
    return format("isClickEnergy%d_2", index);
}

Zan_MoneyEevntManager::Zan_MoneyEevntManager() {
    // Both flags of each window start as false whenever the manager is constructed, whatever the
    // settings held before.
    for (int index = 0; index < energyWindowCount; ++index) {
        engine::settings().setBool(SettingKey::energyWindowCurrent(index), false);
        engine::settings().setBool(SettingKey::energyWindowSeen(index), false);
    }
    listen(&Zan_MoneyEevntManager::sc_activity_get_list);
    listen(&Zan_MoneyEevntManager::sc_activity_draw);
    listen(&Zan_MoneyEevntManager::sc_activity_info);
    listen(&Zan_MoneyEevntManager::sc_activity_update);
    listen(&Zan_MoneyEevntManager::sc_activity_record_update);
    listen(&Zan_MoneyEevntManager::sc_activity_energy);
    listen(&Zan_MoneyEevntManager::sc_role_get_energy);
    listen(&Zan_MoneyEevntManager::sc_activity_sign_emperor_info);
    listen(&Zan_MoneyEevntManager::sc_activity_sign_get_reward);
    listen(&Zan_MoneyEevntManager::sc_activity_sign_up);
}

// Activities.

Zan_MoneyEevntData* Zan_MoneyEevntManager::getEventDataByActivityID(uint16_t activityID) {
    return findBy(activities_, &Zan_MoneyEevntData::activityID, activityID);
}

// The pointer leads into the stored vectors, so it must not be kept across a new list, new details
// or a removal.
Zan_MoneyEevntUnit* Zan_MoneyEevntManager::findUnit(uint16_t activityID, uint16_t drawID) {
    Zan_MoneyEevntData* activity = getEventDataByActivityID(activityID);
    return activity ? activity->getUnitByID(drawID) : nullptr;
}

// Raises the change flag even if no activity had the id.
void Zan_MoneyEevntManager::removeActivity(uint16_t activityID) {
    std::erase_if(activities_, [&](const ActivityHeading& held) { return held.activityID == activityID; });
    hasChange_ = true;
}

void Zan_MoneyEevntManager::cs_activity_get_list() {
    send(ActivityGetList{});
}

// An activity that is already known stays exactly as it is, so that it keeps its details.
// The list may hold thousands of activities, each of which is looked for among those held: by its id, of
// which there are few enough to mark each in a table.
void Zan_MoneyEevntManager::sc_activity_get_list(const ActivityListReply& reply) {
    using Ids = std::bitset<std::numeric_limits<uint16_t>::max() + 1>;
    // One bit for each possible uint16_t id, so no id can fall outside the table. The size is
    // computed as int, 65535 + 1 = 65536, and does not wrap to 0. Each list is walked a fixed
    // number of times instead of once per activity of the other.
    Ids listed;
    for (const ActivityHeading& heading : reply.value) listed.set(heading.activityID);
    const auto isOver = [&](const ActivityHeading& held) { return !listed.test(held.activityID); };
    hasChange_ = std::erase_if(activities_, isOver) > 0;
    Ids held;
    for (const ActivityHeading& heading : activities_) held.set(heading.activityID);
    // With 3 and 5 held and a reply of 5, 7, 7, activity 3 has been erased, 5 is skipped and keeps
    // its details, and 7 is appended once.
    for (const ActivityHeading& heading : reply.value) {
        if (held.test(heading.activityID)) continue;
        // Marked at once, so that an id repeated within the reply is not added twice.
        held.set(heading.activityID);
        activities_.push_back({heading, {}});
        hasChange_ = true;
    }
}

void Zan_MoneyEevntManager::cs_activity_info(uint16_t activityID) {
    send(ActivityInfo{activityID});
}

void Zan_MoneyEevntManager::sc_activity_info(const Partial<ActivityInfoReply>& reply) {
    Zan_Message::removeALLMessage();
    // The pointer is to the details part alone, so the assignment below replaces the details and
    // leaves the id, icon, name and tab as the list gave them.
    ActivityDetails* details = getEventDataByActivityID(reply.activityID);
    // An incomplete reply leaves the earlier details whole instead of overwriting them with a
    // part.
    if (!details || !reply.complete) return;
    *details = reply.details;
    // Has to follow the copy, which would otherwise put the reply's own stop time back. The page's
    // header reads any time below 1 as no end.
    if (reply.permanent == 1) details->stopTime = ActivityDetails::endless;
}

void Zan_MoneyEevntManager::cs_activity_draw(uint16_t activityID, uint16_t drawID) {
    if (!getEventDataByActivityID(activityID)) return;
    const Zan_MoneyEevntUnit* unit = findUnit(activityID, drawID);
    // A row that is not found in a known activity is still requested, with an empty set of
    // choices.
    send(ActivityDraw{activityID, drawID, unit ? unit->chosenReward() : Zan_RewardData{}});
}

// Even a short reply has to end the row's wait box, which lasts ten minutes.
void Zan_MoneyEevntManager::sc_activity_draw(const Partial<ActivityDrawResult>& reply) {
    Zan_Message::removeALLMessage();
    if (reply.result != 1) return Zan_Message::showMessage("领取失败");
    Zan_MoneyEevntUnit* unit = findUnit(reply.activityID, reply.drawID);
    // A successful but incomplete reply changes no counts.
    if (!unit || !reply.complete) return;
    unit->alreadyDrawTimes = reply.alreadyDrawTimes;
    unit->canDrawTimes = reply.canDrawTimes;
}

// Changes only what may be drawn now; the number of draws already made comes with a draw result or
// new details.
void Zan_MoneyEevntManager::sc_activity_update(const ActivityUnitUpdate& update) {
    if (auto* unit = findUnit(update.activityID, update.drawID)) unit->canDrawTimes = update.canDrawTimes;
}

void Zan_MoneyEevntManager::sc_activity_record_update(const ActivityTotalUpdate& update) {
    if (auto* activity = getEventDataByActivityID(update.activityID)) activity->typeValue = update.typeValue;
}

// Energy gifts.

const Zan_MoneyEventEnergy* Zan_MoneyEevntManager::getEventEnergyByIndex(int index) const {
    return elementAt(energyWindows_, index);
}

const Zan_MoneyEventEnergy* Zan_MoneyEevntManager::getCurrentEventEnergy() const {
    return currentWindow(energyWindows_);
}

void Zan_MoneyEevntManager::cs_activity_energy() {
    send(ActivityEnergy{});
}

void Zan_MoneyEevntManager::sc_activity_energy(const ActivityEnergyReply& reply) {
    // Bounded by the shorter side: of six windows sent, the first four are kept; of two sent, the
    // last two stored windows stay as they were.
    std::copy_n(reply.value.begin(), std::min(reply.value.size(), energyWindows_.size()),
                energyWindows_.begin());
}

void Zan_MoneyEevntManager::cs_role_get_energy() {
    send(RoleGetEnergy{});
}

// The energy page tells the player the result. A claim that the server grants while our clock is outside
// every window is counted against the day's last one.
void Zan_MoneyEevntManager::sc_role_get_energy(const RoleGetEnergyResult& reply) {
    if (reply.result != 1) return;
    Zan_MoneyEventEnergy* window = currentWindow(energyWindows_);
    (window ? *window : energyWindows_.back()).isGet = Zan_MoneyEventEnergy::Claim::claimed;
}

// The emperor.

void Zan_MoneyEevntManager::cs_activity_sign_emperor_info() {
    // Noted when the request is sent, not when the answer comes.
    emperor_.lastRequestTime = serverTime();
    send(ActivitySignEmperorInfo{});
}

void Zan_MoneyEevntManager::sc_activity_sign_emperor_info(const ActivitySignEmperorReply& reply) {
    // The reply replaces the whole record but does not carry the request time, so that is saved
    // and put back.
    const uint32_t requestTime = emperor_.lastRequestTime;
    emperor_ = reply;
    emperor_.lastRequestTime = requestTime;
}

void Zan_MoneyEevntManager::cs_activity_sign_get_reward() {
    send(ActivitySignGetReward{});
}

void Zan_MoneyEevntManager::sc_activity_sign_get_reward(const ActivitySignRewardResult& reply) {
    Zan_Message::removeALLMessage();
    if (reply.result != 1) return Zan_Message::showResult(emperorBoxFailures, reply.result);
    emperor_.isGetBox = 1;
}

void Zan_MoneyEevntManager::cs_activity_sign_up() {
    Zan_Message::showWait();
    send(ActivitySignUp{});
}

void Zan_MoneyEevntManager::sc_activity_sign_up(const ActivitySignUpResult& reply) {
    Zan_Message::removeALLMessage();
    if (reply.result != 1) return Zan_Message::showResult(emperorSignFailures, reply.result);
    // The stored state is advanced here, without asking for the emperor's info again.
    emperor_.isSign = Zan_MoneySignEmperor::Sign::done;
    ++emperor_.signDay;
}
