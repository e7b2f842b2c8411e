// Plays every control of every window that a player reaches from the home page, breadth first, from a fresh
// game wherever a tap has changed what the player has, and writes down what each did.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "desktop/Options.h"
#include "desktop/crawl/OnTheScreen.h"
#include "desktop/crawl/Place.h"
#include "desktop/crawl/Record.h"
#include "desktop/crawl/RequestsOfATap.h"
#include "desktop/headless/Folders.h"
#include "desktop/journey/Journey.h"

namespace desktop::crawl {

class Crawler {
public:
    explicit Crawler(const Options& options) : options_(options) {}
    ~Crawler() { end(); }

    void crawl(const Opening& opening);
    /// Each push that the sandbox offers, from the home page: the windows that it opens have a way in, and
    /// are crawled as the others are.
    void push();
    const Record& record() const { return record_; }

private:
    void end() {
        journey_.reset();
        data_.reset();
    }
    /// A game of its own, with nothing of the last one, played along the place's path.
    bool reach(const Place& place);
    bool isAt(const Place& place) const { return known_ && here_ == place.path && opening_ == place.opening; }
    Look look();
    /// Lets the lists that scroll by themselves come to rest, as a player's finger waits for them, before the
    /// fingers that look put down at the controls: one put down on a list that moves stops it where it is,
    /// which the path's replay, with no such finger, does not. The time counts as the place's stand.
    void letListsRest();
    /// What the sandbox keeps of the player.
    std::string player();
    /// From here on, the requests that the tap or the back key sends count for it, and those that the game
    /// sends on its own do not.
    void beginAct();
    /// The requests of the act since the last look, but for the heartbeat, which are then forgotten.
    std::vector<std::string> takeRequests();
    /// Whether the requests sent changed what the player has since the place was reached.
    bool hasChangedPlayer(const std::vector<std::string>& sent);
    std::vector<Act> actsHere(const Place& place);
    /// Of the bar's buttons whose touch an unseen shield took, those that the next frame still draws
    /// undimmed under it.
    void noteBarsUnderShields(const Place& place, const std::vector<BarUnderAShield>& bars);
    /// The pictures and captions of each control on the screen.
    static std::map<const Tappable*, std::string> facesOfControls();
    /// The steps of the controls drawn otherwise than then, or new.
    static std::set<std::string> redrawnSince(const std::map<const Tappable*, std::string>& faces);
    /// The pushes of the next hours of the feature whose window it is.
    void addHours(const Place& place, const std::string& window, std::vector<Act>& acts) const;
    /// New keys for the feature window's controls and its door once an hour has come or the player changed.
    static void renewSinceTheDoor(const Place& place, std::vector<Act>& acts);
    /// New keys for the controls of the windows that a push from the home page drew anew.
    static void renewSinceThePush(const Place& place, std::vector<Act>& acts);
    /// Whether the control asked the player to confirm, or opened a window where a control did.
    bool asksToConfirm(const std::string& control) const;
    /// Since a confirmed change: new keys for what asks to confirm, and for the doors of the windows that
    /// the change closed.
    void renewSinceConfirmed(const Place& place, Act& act) const;
    /// The doors and the confirmed change of the place after the tap.
    void noteDoors(const Place& place, const Act& act, const Look& still,
                   const std::vector<std::string>& opened, const std::vector<std::string>& closed,
                   bool changedPlayer, Place& next) const;
    /// What the tap opened, and whether a confirm box.
    void noteBoxes(const Act& act, const std::vector<std::string>& opened);
    /// A new key for a window's lone control that the last taps only redrew: the next tap may do more.
    static void tapOn(const Place& place, std::vector<Act>& acts);
    /// Taps it and notes what it did; false, with nothing noted, where it cannot be done in a game that is
    /// not fresh (the way back, or a finger put down elsewhere, left it hidden: the reward bar closed).
    bool play(const Place& place, const Act& act);
    /// Waits, as a player does, until a window opens or closes by itself, or that long; answers the step.
    /// `since` is the game time that has passed already since the step before, which the step counts too.
    /// With `toOpen`, a window that only goes by itself meanwhile (a war's begin cartoon) ends no wait.
    std::string waitForAWindow(float longest, float since = 0, bool toOpen = false);
    /// The windows beneath that a tap in a pop-up's list picked for, when it closed only windows that the
    /// path's taps opened and left the windows of those taps up; none otherwise.
    static std::vector<std::string> windowsPickedFor(const Place& place,
                                                     const std::vector<std::string>& closed,
                                                     const Look& after);
    /// Runs a tap's steps with its replies kept back, as a slow network or an impatient player meets them:
    /// for the crawl's seconds, or until the wait box has given up and the back key is pressed. Adds the
    /// steps that replay it to `steps`, and answers the requests of the tap.
    std::vector<std::string> tapWithLateReplies(std::vector<std::string>& steps);
    /// After late replies: a wait box that is still up once every reply is in, and for how long.
    void noteWaitBoxLeft(const std::string& window, const std::string& where);
    /// Plays the fight on the screen to its end as a player can, by its skip where it offers one and by
    /// waiting where not, until its result window shows or it leaves; answers the journey steps taken.
    std::vector<std::string> playOutFight();
    /// Plays a tap out round after round, after its first, as `playedInRounds` says; answers the steps.
    /// `begun` are the windows that the first round began at.
    std::vector<std::string> playRounds(const Act& act, const std::vector<std::string>& begun);
    /// The wait for what the server answers a moment after the tap, where it does so, as its step.
    std::vector<std::string> waitForAnswer(const Act& act);
    /// Crawled later, from a fresh start, when it offers what the crawl has not done yet.
    void queueIfNew(const Place& place);
    /// Back at the place with the back key, where it leads there.
    void comeBack(const Place& place, const Look& there);
    /// The windows on the screen, or those seen then, reached at the place.
    void noteWindows(const Place& place, const std::string& from, const std::string& how,
                     std::optional<Look> then = {});
    /// The places still to go, breadth first.
    void goOn(bool fromHome);

    const Options& options_;
    /// What the game sends on its own, at its start or by its clocks, while the crawl taps.
    RequestsOfATap requestsOfATap_;
    std::unique_ptr<TemporaryFolder> data_;
    std::unique_ptr<Journey> journey_;
    const Opening* opening_ = nullptr;
    std::vector<std::string> here_;
    bool known_ = false;
    /// Whether the game is as its path left it, with no tap or touch since.
    bool fresh_ = false;
    /// Whether no game time has passed since the path was played but the settling after its last step.
    bool justReached_ = false;
    /// Whether the fingers put down at the controls in the last look at them changed the controls shown.
    bool probesChanged_ = false;
    /// The frame at which the steps of the place's path had all run.
    int64_t pathEnded_ = 0;
    Look placeLook_;
    std::string placePlayer_;
    size_t errorsSeen_ = 0;
    /// The blank labels and empty boxes found, without their paths.
    std::set<std::string> blanksSeen_;
    bool drawing_ = false;

    std::deque<Place> queue_;
    std::set<std::string> promised_;
    std::set<std::string> done_;
    /// The kinds of caption-less rows told apart, by list.
    std::map<std::string, std::set<std::string>> kinds_;
    /// The windows of the home page, which no tap of a path opens.
    std::set<std::string> homeWindows_;
    /// The controls, by their keys but for a choice, that answered a tap with a toast: what they say may
    /// differ once something else is chosen.
    std::set<std::string> toasted_;
    /// The controls tapped, by their keys but for a choice.
    std::set<std::string> tapped_;
    /// The controls that opened a confirm box, the windows that hold one, and what each control opened.
    std::set<std::string> boxes_;
    std::set<std::string> boxesIn_;
    std::map<std::string, std::set<std::string>> opens_;
    Record record_;
};

}  // namespace desktop::crawl
