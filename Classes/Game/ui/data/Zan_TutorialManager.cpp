/*
 * Tracks the player's progress through the guide and decides when a step may start. The server's
 * reply builds the records; a step is then made current by canTriggerByTypeID, marked as shown by
 * setIsOpen, and finished by triggerComplete, which reports it and moves curTypeID_ on. In that
 * course statusID_ stays at the step completed last, and the answers for windows are read from
 * that step's row.
 */
#include "Game/ui/data/Zan_TutorialManager.h"

#include "Common/Engine.h"
#include "Common/Lookup.h"
#include "Common/text/Format.h"
#include "engine/scene/NextFrame.h"

namespace {

using Step = Zan_TutorialTemplete;

/// Completing one of these also passes the two steps after it.
constexpr int leapingSteps[] = {18, 36, 58, 74, 92};
constexpr int leap = 2;

void logStep(std::string_view pattern, int number) {
    logInfo("{}", format(pattern, number));
}

}  // namespace

Zan_TutorialManager::Zan_TutorialManager() {
    if (table_.steps.empty()) logInfo("Tutorial initTemplete failed.");
    listen(&Zan_TutorialManager::sc_role_set_guide_state);
    listen(&Zan_TutorialManager::sc_role_get_guide_state);
}

// The server's record

void Zan_TutorialManager::cs_role_get_guide_state() {
    send(RoleGetGuideState{});
}

// The server stores a part, not a step, so progress is resumed at the start of the next part. If
// part 3 is stored and part 4 begins at step 12, statusID_ becomes 11 and steps 1 to 11 count as
// passed. Without a next part the guide is finished, and the highest step id marks every record as
// passed.
void Zan_TutorialManager::sc_role_get_guide_state(const RoleGuideStateReply& reply) {
    part_ = reply.part;
    if (const Step* next = findBy(table_.steps, &Step::part, part_ + 1)) {
        statusID_ = next->typeID - 1;
    } else {
        statusID_ = table_.highestStepID;
        part_ = table_.highestPart;
        skipTutorial_ = true;
    }
    engine::askForFrame();
    records_.clear();
    for (const Step& step : table_.steps) records_.push_back({step.typeID, step.typeID <= statusID_});
}

void Zan_TutorialManager::sc_role_set_guide_state(const RoleSetGuideStateResult& reply) {
    // A refusal is only logged; the local records keep their progress.
    if (reply.result != 1) logStep("tutorial status errcode:%d", reply.result);
}

// Steps

const Step* Zan_TutorialManager::getTempleteByID(int stepID) const {
    return findBy(table_.steps, &Step::typeID, stepID);
}

const Zan_TutorialData* Zan_TutorialManager::getDataByID(int stepID) const {
    return findBy(records_, &Zan_TutorialData::typeID, stepID);
}

bool Zan_TutorialManager::isPassed(int stepID) const {
    const Zan_TutorialData* record = getDataByID(stepID);
    // Counting an unknown step as passed has two effects in canTriggerByTypeID: nothing starts
    // while there are no records, and the first step needs no predecessor.
    return !record || record->isPassed;
}

bool Zan_TutorialManager::markPassed(int stepID) {
    Zan_TutorialData* record = findBy(records_, &Zan_TutorialData::typeID, stepID);
    if (record) record->isPassed = true;
    engine::askForFrame();
    return record != nullptr;
}

// Starts a step only if its predecessor is passed and it is not. The isPassed test also turns away
// ids without a record, which the unchecked template lookup below relies on. The step becomes
// current here, but isOpen_ is left to setIsOpen.
bool Zan_TutorialManager::canTriggerByTypeID(int stepID) {
    if (isOpen_ || isPause_ || isPassed(stepID) || !isPassed(stepID - 1)) return false;
    // Every record was made from a step.
    if (levelForTutorial() < getTempleteByID(stepID)->roleLevel) return false;
    curTypeID_ = stepID;
    engine::askForFrame();
    logStep("tutorial start id:%d", stepID);
    return true;
}

bool Zan_TutorialManager::canTriggerByTagID(int tag) {
    if (isHeldBack()) {
        // The step is not marked as passed, so it can be triggered again once nothing holds the
        // guide back.
        withdrawOpenStep();
        return false;
    }
    // This test has a side effect: it makes the step current when it succeeds. any_of stops at the
    // first success, so one call starts at most one step, even if several share the tag.
    const auto starts = [&](const Step& step) {
        return step.tagID == tag && canTriggerByTypeID(step.typeID);
    };
    return tag >= TutorialTag::firstPointer && std::ranges::any_of(table_.steps, starts);
}

void Zan_TutorialManager::triggerComplete() {
    if (!markPassed(curTypeID_)) return logStep("can't find tutorial typeid:%d", curTypeID_);
    // markPassed has found a record, and records are made from the table, so the template exists.
    const Step& step = *getTempleteByID(curTypeID_);
    statusID_ = step.typeID;
    isOpen_ = false;
    engine::askForFrame();
    logStep("tutorial complete id:%d", step.typeID);
    send(RoleLogGuideStep{static_cast<uint16_t>(step.typeID)});
    if (step.isCompleteNode) send(RoleSetGuideState{static_cast<uint16_t>(step.part)});
    removeTutorialOverlay(step.tagID);

    if (contains(leapingSteps, step.typeID)) {
        // Completing step 18 marks 19 and 20 as passed, and the increment after the loop leaves
        // curTypeID_ at 21. statusID_ stays at 18, so windows still get their answers from that
        // row.
        for (int passed = 0; passed < leap; ++passed) markPassed(++curTypeID_);
    }
    ++curTypeID_;
}

void Zan_TutorialManager::skipTutorial() {
    skipTutorial_ = true;
    engine::askForFrame();
    // Left open, the player's next tap would complete an early step and store its part over the last.
    isOpen_ = false;
    // With every record passed, canTriggerByTypeID refuses each step from here on.
    for (Zan_TutorialData& record : records_) record.isPassed = true;
    statusID_ = curTypeID_ = table_.highestPart;
    send(RoleSetGuideState{static_cast<uint16_t>(table_.highestPart)});
    send(RoleLogGuideStep{static_cast<uint16_t>(table_.highestStepID)});
}

void Zan_TutorialManager::setIsOpen(bool open) {
    isOpen_ = open;
    engine::askForFrame();
}

void Zan_TutorialManager::setIsPause(bool paused) {
    isPause_ = paused;
    engine::askForFrame();
}

void Zan_TutorialManager::setPopUpOpen(std::string_view className, bool open) {
    engine::askForFrame();
    if (open) {
        // The set holds a name once, so a single close undoes any number of opens under it.
        openPopUps_.emplace(className);
    } else {
        openPopUps_.erase(std::string(className));
    }
}

void Zan_TutorialManager::withdrawOpenStep() {
    // Clears the flag and reads its old value in one go, so a second call finds nothing open and
    // leaves the overlays alone.
    if (!std::exchange(isOpen_, false)) return;
    engine::askForFrame();
    if (const Step* step = getTempleteByID(curTypeID_)) removeTutorialOverlay(step->tagID);
}

// Answers for windows

int Zan_TutorialManager::GataOpenSkip() const {
    const Step* done = getTempleteByID(statusID_);
    return done && TutorialChapterWindow::isCurrent() ? done->gataOpenSkip : 0;
}

int Zan_TutorialManager::getFunID() const {
    const Step* done = getTempleteByID(statusID_);
    return done ? done->funID : 0;
}

int Zan_TutorialManager::getCellIndex() const {
    const Step* done = getTempleteByID(statusID_);
    // The table counts cells from 1 and callers from 0: 3 becomes 2, while 1 and an unset 0 both
    // give 0.
    return done && done->cellIndex > 0 ? done->cellIndex - 1 : 0;
}

bool Zan_TutorialManager::getCompletePveGoHome() const {
    const Step* done = getTempleteByID(statusID_);
    // After a skip or a finished guide statusID_ can still match a row, so the flag has to be
    // tested too.
    return done && done->goHome && !skipTutorial_;
}

bool Zan_TutorialManager::getNextLayerRoleLevelUp() const {
    return !findBy(table_.steps, &Step::roleLevel, levelForTutorial());
}

bool Zan_TutorialManager::checkDialog() const {
    // Only a dialog on the screen counts: the next step may wait for a level, and the buttons live meanwhile.
    const Step* current = isOpen_ ? getTempleteByID(curTypeID_) : nullptr;
    return current && current->type == Step::dialogType;
}

// Does nothing when there is no manager or no open step, so a feature can call it without asking
// first.
void completeOpenTutorialStep() {
    if (!Zan_TutorialManager::isAlive()) return;
    Zan_TutorialManager* guide = Zan_TutorialManager::getInstance();
    if (guide->getIsOpen()) guide->triggerComplete();
}
