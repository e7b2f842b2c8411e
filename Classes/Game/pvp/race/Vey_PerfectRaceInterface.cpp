/*
 * Stores the king race's state as replies and pushes bring it, and picks which race window goes
 * into the main scene's slot. Entering asks for fresh info first, and the node that registered for
 * it opens the window once the step is known. Group lists, finals fights and own fights stay
 * cached until a new session or a new sign-up phase drops them.
 */
#include "Game/pvp/race/Vey_PerfectRaceInterface.h"

#include "Common/audio/Vey_RoleSoundSystem.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/player/data/Vey_FunctionConfigure.h"
#include "Game/player/view/Vey_LayerWorld.h"
#include "Game/player/view/Zan_SceneMain.h"
#include "Game/pvp/race/data/RaceRules.h"
#include "Game/pvp/race/view/RaceWindows.h"
#include "Game/pvp/race/view/Zan_Layerkingrule.h"
#include "Game/pvp/view/PvpBanners.h"
#include "Game/ui/Zan_Message.h"

namespace {

constexpr int raceVoice = 6;

// Tries the node itself before its parents and answers the nearest match; a null node gives null.
template <class T>
T* selfOrAbove(Node* node) {
    for (; node; node = node->getParent()) {
        if (auto* match = dynamic_cast<T*>(node)) return match;
    }
    return nullptr;
}

}  // namespace

Vey_PerfectRaceInterface::Vey_PerfectRaceInterface() : CCFunctionInterface(FunctionType::kingRace) {
    // Before any window, which hears the same replies after this has stored them.
    listen(&Vey_PerfectRaceInterface::sc_race_info);
    listen(&Vey_PerfectRaceInterface::sc_race_fight_list);
    listen(&Vey_PerfectRaceInterface::sc_race_pos_history);
    listen(&Vey_PerfectRaceInterface::sc_race_new_pos);
    listen(&Vey_PerfectRaceInterface::sc_race_new_status);
    listen(&Vey_PerfectRaceInterface::sc_race_is_open);
    listen(&Vey_PerfectRaceInterface::sc_race_auto_sign);
    listen(&Vey_PerfectRaceInterface::sc_race_auto_unsign);
    listen(&Vey_PerfectRaceInterface::sc_race_self_record);
}

void Vey_PerfectRaceInterface::onLoadingScene() {
    cs_race_is_open();
    cs_race_info();
}

// The way in

bool Vey_PerfectRaceInterface::checkEnableFunction() const {
    if (!passFunctionLevelGate(getFunctionType(), "%d级以上才能参加")) return false;
    if (!canEnter_) Zan_Message::showMessage(getText("10000113"));
    return canEnter_;
}

void Vey_PerfectRaceInterface::onEntryClicked(Node* sender) {
    // Cleared before anything else, as a mark left by an abandoned entry would make goNormalLayer
    // swallow this one.
    entryLate_ = false;
    if (!checkEnableFunction()) return;
    if (sender && returnsToRace(*sender)) return goNormalLayer();
    if (dynamic_cast<Vey_PerfectRaceEntrance*>(sender)) openNewWnd_ = true;
    entering_.await(Zan_Message::usualWaitSeconds);
    // Tells sc_race_info that someone is waiting. Info that arrives while nobody has asked to
    // enter leaves entryLate_ alone.
    entryAsked_ = true;
    if (auto* world = selfOrAbove<Vey_LayerWorld>(sender)) {
        world->regestRaceInfo();
    } else if (auto* rule = selfOrAbove<Zan_Layerkingrule>(sender)) {
        rule->regestRaceInfo();
    } else if (Zan_SceneMain* main = Zan_SceneMain::running()) {
        // Whatever else asked, the main scene opens the window once the step is known, so that no way in
        // leaves the player waiting for nothing.
        main->regestRaceInfo();
    }
    cs_race_info();
}

bool Vey_PerfectRaceInterface::putIn(const Ref<Zan_LayerWindow>& window, std::string_view failure) {
    if (!window) {
        logInfo("{}", failure);
        return false;
    }
    // Can still answer false with a window in hand, when the slot does not take it; nothing is
    // logged here then.
    return replaceMainSceneSubLayer(window);
}

void Vey_PerfectRaceInterface::goNormalLayer() {
    // A way in whose reply came after the player stopped waiting opens nothing.
    if (std::exchange(entryLate_, false)) return;
    const bool signUp = info_.step == race::signUpStep;
    const bool putInSlot = signUp ? putIn(createApplyDialog(), "enter apply window error")
                                  : putIn(createFunctionDialog(), "enter main window error");
    // The voice plays just when a window really went in.
    if (putInSlot) playVoice(raceVoice);
}

void Vey_PerfectRaceInterface::goLiving() {
    // Step 0 belongs to the finals; any other step shows the group fights.
    putIn(info_.step == 0 ? createFinalLivingDialog() : createGroupLivingDialog(),
          "show living dialog error");
}

void Vey_PerfectRaceInterface::onOpenGroup(int group) {
    putIn(createGroupPlayerDialog(group), "enter group player dialog error");
}

void Vey_PerfectRaceInterface::goGroupRecordLayer(int group) {
    if (const Ref<Zan_LayerWindow> window = createGroupRecordDialogByGroupID(group))
        replaceMainSceneSubLayer(window);
}

void Vey_PerfectRaceInterface::openFinalRecord(int pos) {
    putIn(createFinalRecordDialog(pos), "enter final record error");
}

void Vey_PerfectRaceInterface::onFinalRecordClicked(int pos) {
    // Places outside the decided range, ends included, have no fight to show and are ignored.
    if (pos < race::firstDecidedPos || pos > race::championPos) return;
    if (queryFinalRecordByPos(pos)) return openFinalRecord(pos);
    // Holds one place, so a click on another place while waiting replaces it, and the first reply
    // is then cached without opening.
    pendingFinalPos_ = pos;
    Zan_Message::showWait();
    cs_race_pos_history(static_cast<uint8_t>(pos));
}

void Vey_PerfectRaceInterface::onPreRecordClicked() {
    Zan_Message::showMessage("本功能暂时未开放");
}

void Vey_PerfectRaceInterface::cs_race_history(uint8_t kind, uint8_t group, uint16_t firstIndex,
                                               uint16_t count) {
    send(RaceHistory{kind, group, firstIndex, count});
}

// The state

bool Vey_PerfectRaceInterface::getIsLiving() const {
    return race::getIsLiving(info_.step);
}

int Vey_PerfectRaceInterface::getGroupRaceStatus(int group) const {
    return static_cast<int>(race::getGroupRaceStatus(info_.step, group));
}

const std::vector<Vey_RaceFighter>* Vey_PerfectRaceInterface::queryFightPlayerListByGroupId(int group) const {
    if (!race::isGroup(group)) return nullptr;
    // Groups count from 1, so group 8 is index 7. Null means no list has been stored, while a
    // group without players gives an empty list.
    const auto& list = fighters_[static_cast<size_t>(group - 1)];
    return list ? &*list : nullptr;
}

// The pointer leads into info_.raceList, which a new info, a new place or a new race can
// reallocate or clear, so use it at once and do not keep it.
const Vey_RacePos* Vey_PerfectRaceInterface::queryFinalPlayerByPos(int pos) const {
    const auto found = std::ranges::find(info_.raceList, pos, &Vey_RacePos::pos);
    return found == info_.raceList.end() ? nullptr : &*found;
}

const Vey_RacePos* Vey_PerfectRaceInterface::queryFinalPlayerByRoleID(uint32_t roleId, int maxPos) const {
    const auto found = std::ranges::find_if(info_.raceList, [&](const Vey_RacePos& place) {
        return place.roleId == roleId && place.pos <= maxPos;
    });
    return found == info_.raceList.end() ? nullptr : &*found;
}

const Vey_RaceRecordWithPos* Vey_PerfectRaceInterface::queryFinalRecordByPos(int pos) const {
    const auto found = std::ranges::find(finalRecords_, pos, &Vey_RaceRecordWithPos::pos);
    return found == finalRecords_.end() ? nullptr : &*found;
}

// Replies

void Vey_PerfectRaceInterface::sc_race_info(const RaceInfoReply& reply) {
    // Compared before info_ is overwritten, or the old session would be lost. The first reply is
    // exempt, as there is no earlier session to compare with.
    if (infoLoaded_ && reply.sessionId != info_.sessionId) forgetRace();
    info_ = reply;
    infoLoaded_ = true;
    // end() answers whether the wait was still open; if it had run out, the entry is late and
    // goNormalLayer will skip it once.
    if (std::exchange(entryAsked_, false)) entryLate_ = !entering_.end();
}

// Else the next race's bracket would open the last one's fights, and its groups list their players.
void Vey_PerfectRaceInterface::forgetRace() {
    for (auto& list : fighters_) list.reset();
    finalRecords_.clear();
    selfRecords_.clear();
}

void Vey_PerfectRaceInterface::sc_race_fight_list(const RaceFightListReply& reply) {
    // Must come before the subtraction: group 0 would wrap to a huge index.
    if (!race::isGroup(reply.group)) return;
    fighters_[reply.group - 1u] = reply.fighters;
}

void Vey_PerfectRaceInterface::sc_race_pos_history(const RacePosHistoryReply& reply) {
    // A place keeps its first stored fight, so a repeated reply adds no duplicate.
    if (!queryFinalRecordByPos(reply.pos)) {
        Vey_RaceRecordWithPos record{reply.record};
        record.pos = reply.pos;
        finalRecords_.push_back(std::move(record));
    }
    // The fight is stored by now, which openFinalRecord needs, since its window is made from the
    // cached one.
    if (reply.pos != pendingFinalPos_) return;
    Zan_Message::removeALLMessage();
    openFinalRecord(reply.pos);
}

void Vey_PerfectRaceInterface::sc_race_new_pos(const RaceNewPos& push) {
    info_.raceList.push_back(push);
}

void Vey_PerfectRaceInterface::sc_race_new_status(const RaceNewStatus& push) {
    // Worked out before the step is overwritten. A repeated sign-up push is no new race and keeps
    // the caches.
    const bool newRace = push.step == race::signUpStep && info_.step != race::signUpStep;
    if (newRace) {
        // The bracket and the player's group were the race before's, whose fights the server has no more:
        // the new race's come with its info, whose reply turns the main window into the sign-up window.
        forgetRace();
        info_.raceList.clear();
        info_.groupId = 0;
    }
    info_.step = push.step;
    info_.timeStap = push.timeStap;
    if (newRace || race::refetchesInfoAt(push.step)) cs_race_info();
}

void Vey_PerfectRaceInterface::sc_race_is_open(const RaceIsOpenReply& reply) {
    canEnter_ = reply.value;
}

void Vey_PerfectRaceInterface::cs_race_sign() {
    // Listens from the first open request until the last is answered. Two sign-ups count 1, 2 and
    // register once; their replies count 1, 0 and then stop listening.
    if (signUpsAsked_++ == 0) listen(&Vey_PerfectRaceInterface::sc_race_sign);
    send(RaceSign{});
}

void Vey_PerfectRaceInterface::sc_race_sign(const RaceSignReply& reply) {
    if (--signUpsAsked_ <= 0) {
        signUpsAsked_ = 0;
        stopListening(RaceSignReply::id);
    }
    // Result 0 is success; any other leaves the sign-up state as it was.
    if (reply.result == 0) setIsSign(true);
}

void Vey_PerfectRaceInterface::sc_race_auto_sign(const RaceAutoSignReply& reply) {
    // The flag follows the server's answer, not the request, so a refused change leaves it
    // untouched.
    if (reply.result == 0) info_.autoSign = true;
}

void Vey_PerfectRaceInterface::sc_race_auto_unsign(const RaceAutoUnsignReply& reply) {
    if (reply.result == 0) info_.autoSign = false;
}

void Vey_PerfectRaceInterface::sc_race_self_record(const RaceSelfRecordReply& reply) {
    // Replaces the whole list, so records from an earlier reply do not pile up.
    selfRecords_ = reply.records;
}
