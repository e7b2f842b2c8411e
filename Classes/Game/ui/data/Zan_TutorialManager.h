// The guide that walks a new player through the first features: which steps are passed, and whether the next
// may start. Windows show its steps at their anchors (TutorialAnchors.h), which follow its state in every
// frame that comes: each change of that state asks for a frame.
#pragma once

#include <set>

#include "Common/Singleton.h"
#include "Common/net/Messaging.h"
#include "Game/ui/Tutorial.h"
#include "Game/ui/data/TutorialMessages.h"
#include "Game/ui/data/TutorialTable.h"

struct Zan_TutorialData {
    int typeID = 0;
    bool isPassed = false;
};

class Zan_TutorialManager : public Singleton<Zan_TutorialManager>, private MessageListener {
public:
    Zan_TutorialManager();

    /// No step starts before the reply has come.
    void cs_role_get_guide_state();

    const Zan_TutorialTemplete* getTempleteByID(int stepID) const;
    const Zan_TutorialData* getDataByID(int stepID) const;
    /// Also true for a step that has no record.
    bool isPassed(int stepID) const;
    int getCurTypeID() const { return curTypeID_; }
    /// The step that was completed last.
    int getStatusID() const { return statusID_; }
    /// The part that the server had stored at the login.
    int getPart() const { return part_; }
    /// Whether the guide was skipped, or had been finished at the login.
    bool getSkipTutorial() const { return skipTutorial_; }

    // A step: it may start, its overlay opens, and it is completed.

    /// A yes makes the step current.
    bool canTriggerByTypeID(int stepID);
    bool canTriggerByTagID(int tag);
    /// Whether the current step's overlay is up.
    bool getIsOpen() const { return isOpen_; }
    void setIsOpen(bool open);
    /// Features call `completeOpenTutorialStep`, which first asks whether one is open.
    void triggerComplete();
    void skipTutorial();

    // Holding the guide back. An open step is taken down, and starts again afterwards.

    bool getIsPause() const { return isPause_; }
    void setIsPause(bool paused);
    /// The open pop-up table: a window that the guide must not disturb is entered under its class name.
    void setPopUpOpen(std::string_view className, bool open);
    bool isHeldBack() const { return isPause_ || !openPopUps_.empty(); }
    /// Takes the open step's overlay down without completing the step.
    void withdrawOpenStep();

    // Answers for windows.

    /// How many steps to pass over at once, because the chapter window is open already.
    int GataOpenSkip() const;
    /// The function type that the next step points at, or 0.
    int getFunID() const;
    /// The list cell that the next step points at, from 0.
    int getCellIndex() const;
    bool getCompletePveGoHome() const;
    /// False when the player's level is one at which some step begins.
    bool getNextLayerRoleLevelUp() const;
    /// Whether the step shown now is a dialog.
    bool checkDialog() const;

private:
    static constexpr int statusBeforeLogin = 200;

    void sc_role_get_guide_state(const RoleGuideStateReply& reply);
    void sc_role_set_guide_state(const RoleSetGuideStateResult& reply);
    /// False when the step has no record.
    bool markPassed(int stepID);

    const TutorialTable table_ = TutorialTable::load();
    std::vector<Zan_TutorialData> records_;
    std::set<std::string> openPopUps_;
    int curTypeID_ = 0;
    int statusID_ = statusBeforeLogin;
    int part_ = 0;
    bool isOpen_ = false;
    bool isPause_ = false;
    bool skipTutorial_ = false;
};

/// The player's level, by which the steps open. The player's records define it.
int levelForTutorial();
