/*
 * Sends the player's chapter requests and applies the replies to three stored answers: the
 * chapters' state, the bosses and the rewards. A result other than 1 leaves those answers as they
 * were and shows a text. Successful results are booked locally, by counting attacks down or moving
 * the reward state on, so the getters are up to date without another request. Boss and chapter
 * choices are remembered when the request is sent.
 */
#include "Game/union/data/Zan_UnionChapterData.h"

#include "Common/Lookup.h"
#include "Common/text/Format.h"
#include "Game/items/data/ItemManager.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/ui/Zan_Message.h"

namespace {

using RewardState = UnionChapterRewardState;

// The box and the extra reward are taken separately, in either order. From bothWaiting, taking the
// extra gives boxWaiting, and taking the box then gives bothTaken. A state in which the taken one
// wasn't waiting is returned unchanged.
RewardState afterTaking(RewardState state, bool isExtra) {
    if (state == RewardState::bothWaiting)
        return isExtra ? RewardState::boxWaiting : RewardState::extraWaiting;
    const RewardState onlyThisWaiting = isExtra ? RewardState::extraWaiting : RewardState::boxWaiting;
    return state == onlyThisWaiting ? RewardState::bothTaken : state;
}

void showGain(const RewardTempleteValue& gain) {
    const std::string name = gain.type == RewardKind::monster
                                 ? Zan_GerManager::getInstance()->getGerRealName(gain.valueID, 0)
                                 : ItemManager::getInstance()->getItemNameByTid(gain.valueID);
    Zan_Message::showMessage(format("获得：%s*%d", name, gain.number));
}

// The counts are unsigned: taking 1 from 0 would wrap to 4294967295.
void countDown(uint32_t& times) {
    if (times > 0) --times;
}

}  // namespace

Zan_UnionChapterData::Zan_UnionChapterData() {
    // Brings up the chapter tables along with this object. The destructor destroys them, so no
    // pointer into them may outlive it.
    Zan_UnionChapterConfig::getInstance();
    listen(&Zan_UnionChapterData::sc_familyfight_instance_open_state);
    listen(&Zan_UnionChapterData::sc_familyfight_instance_boss_info);
    listen(&Zan_UnionChapterData::sc_familyfight_attack_boss);
    listen(&Zan_UnionChapterData::sc_familyfight_select_instance);
    listen(&Zan_UnionChapterData::sc_familyfight_instance_get_reward);
    listen(&Zan_UnionChapterData::sc_familyfight_bug_attack_time);
    listen(&Zan_UnionChapterData::sc_familyfight_instance_reward_info);
}

Zan_UnionChapterData::~Zan_UnionChapterData() {
    Zan_UnionChapterConfig::destroyInstance();
}

const family_instance_open_state* Zan_UnionChapterData::getChapterDataByID(uint32_t chapterID) const {
    return findBy(state_.chapters, &family_instance_open_state::chapterID, chapterID);
}

const family_instance_reward* Zan_UnionChapterData::getRewardStatusByIndex(uint32_t index) const {
    return findBy(rewards_.boxes, &family_instance_reward::rewarsIndex, index);
}

// Empty in two cases: no box has this index, or the box itself has no content to give.
std::optional<RewardTempleteValue> Zan_UnionChapterData::getRewardByIndex(uint32_t index) const {
    const family_instance_reward* box = getRewardStatusByIndex(index);
    return box ? box->content() : std::nullopt;
}

void Zan_UnionChapterData::cs_familyfight_attack_boss(uint32_t bossIndex) {
    // Set on sending, so a refused attack also changes what getFightBossID returns.
    fightBossID_ = bossIndex;
    send(FamilyfightAttackBoss{bossIndex});
}

void Zan_UnionChapterData::sc_familyfight_attack_boss(const FamilyfightAttackBossResult& reply) {
    if (reply.result != 1) return Zan_Message::showResult(familyfightAttackBossFailures, reply.result);
    countDown(state_.attackTimes);
}

void Zan_UnionChapterData::cs_familyfight_select_instance(uint32_t chapterID) {
    // The result handler takes the chosen chapter from here once the server agrees.
    selectingChapterID_ = chapterID;
    send(FamilyfightSelectInstance{chapterID});
}

void Zan_UnionChapterData::sc_familyfight_select_instance(const FamilyfightSelectInstanceResult& reply) {
    // Only result 1 makes the choice count, but the text is looked up for success and failure
    // alike.
    if (reply.result == 1) state_.nextChapterID = selectingChapterID_;
    Zan_Message::showResult(familyfightSelectInstanceTexts, reply.result);
}

void Zan_UnionChapterData::sc_familyfight_instance_reward_info(
    const FamilyfightInstanceRewardInfoReply& reply) {
    rewards_ = reply;
    // Once nothing is left to take, the flag in the chapters' state must go out too, as it came
    // with a different reply. Other states leave it alone.
    if (rewards_.state == RewardState::bothTaken) state_.haveReward = false;
}

void Zan_UnionChapterData::sc_familyfight_instance_get_reward(
    const FamilyfightInstanceGetRewardResult& reply) {
    if (reply.result != 1) return Zan_Message::showResult(familyfightGetRewardFailures, reply.result);
    // The index in the reply tells the extra reward from a box: extraIndex is reserved for it.
    rewards_.state =
        afterTaking(rewards_.state, reply.taken.rewarsIndex == family_instance_reward::extraIndex);
    if (rewards_.state == RewardState::bothTaken) state_.haveReward = false;
    if (const auto content = reply.taken.content()) showGain(*content);
}

void Zan_UnionChapterData::sc_familyfight_bug_attack_time(const FamilyfightBuyAttackTimeResult& reply) {
    if (reply.result != 1) return Zan_Message::showResult(familyfightBuyAttackTimeFailures, reply.result);
    // The attacks are set to the server's new figure, whereas the purchases left are counted down
    // here.
    state_.attackTimes = reply.attackTimes;
    countDown(state_.buyLeftTimes);
}
