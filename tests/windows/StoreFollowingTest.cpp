// Every window that the game opens follows what the player has, whichever message changed it: a window that
// was open when the change came draws the same as one opened after it. Each change is one that the server
// pushes unasked, and the game undoes it after each window, so that each window meets the same history in
// both games.
#include <gmock/gmock.h>

#include <set>

#include "bench/EveryWindow.h"
#include "desktop/headless/Folders.h"
#include "desktop/journey/Steps.h"
#include "desktop/journey/WhatIsDrawn.h"
#include "desktop/journey/playJourney.h"
#include "tests/windows/HostileServer.h"

namespace {

using desktop::whatIsDrawn;

/// What the server changes, by the names of its pushes.
constexpr const char* changes[] = {"coins", "diamonds", "badges", "energy", "item", "monster", "line-up"};

/// Windows that do not follow a change yet, each with why. One that follows it now fails the test, so that
/// the list stays true.
const std::set<std::pair<std::string, std::string>> notFollowing = {
    // The level-up panel of a fight's result tells the energy that the level-up left, at that moment.
    {"Zan_LayerResultPve", "energy"},
    // The teams of a comparison are those of the server's compare reply.
    {"Zan_SceneTeamCompare", "monster"},
    {"Zan_SceneTeamCompare", "line-up"},
    {"Vey_SceneTeamCompare", "monster"},
    // A party member's fight power is the server's record of the party, which it sends again.
    {"Vey_LayerGroupMain", "monster"},
    {"function 116", "monster"},
    // Under a wait box the headers keep what they showed until the box goes, so that what the server sent
    // ahead of its reply (a fight's gains) shows with the reply.
    {"Zan_MessageBox3", "coins"},
    {"Zan_MessageBox3", "diamonds"},
    {"Zan_MessageBox3", "badges"},
    {"Zan_MessageBox3", "energy"},
    {"Zan_MessageBox3", "monster"},
};

/// One game of a veteran, on the home page.
struct Game {
    Game() {
        desktop::runStep(journey, desktop::Line("start veteran"));
        home.emplace(journey);
    }

    void push(const std::string& name) {
        if (!journey.sandbox().push(name)) throw desktop::Failure("the sandbox has no push " + name);
        journey.waitForReplies();
    }

    desktop::TemporaryFolder data;
    [[maybe_unused]] bool mounted = desktop::mountFolders(desktop::builtPackage(), data.path());
    desktop::Journey journey{{}, nullptr};
    std::optional<bench::Rest> home;
};

using Drawings = std::map<std::string, std::vector<std::string>>;

/// Opens each window, with the change made before or after, and notes what it draws.
Drawings draw(const std::vector<bench::WindowOpener>& windows, const std::string& change, bool changedFirst) {
    const std::string push = "swing-" + change;
    // The line-up's change is its own undoing.
    const std::string undo = change == "line-up" ? push : push + "-back";
    Game game;
    Drawings drawings;
    for (const bench::WindowOpener& window : windows) {
        SCOPED_TRACE(window.name);
        try {
            if (changedFirst) game.push(push);
            window.open();
            game.journey.waitForReplies();
            if (!changedFirst) game.push(push);
            drawings[window.name] = whatIsDrawn();

            game.push(undo);
            game.home->restore();
        } catch (const desktop::Failure& failure) {
            desktop::reportScreen(game.journey);
            ADD_FAILURE() << window.name << ": " << failure.what();
            return drawings;
        }
    }
    return drawings;
}

class StoresFollowed : public testing::TestWithParam<std::tuple<int, int>> {
public:
    static constexpr int shares = 5;
};

TEST_P(StoresFollowed, AWindowOpenWhenTheStoreChangedDrawsAsOneOpenedAfterIt) {
    const auto [changeIndex, share] = GetParam();
    const std::string change = changes[changeIndex];
    std::vector<bench::WindowOpener> windows;
    {
        // The openers need a game to list the features' windows.
        Game lister;
        windows = hostile::shareOf(bench::everyWindow(), share, shares);
    }
    const Drawings before = draw(windows, change, false);
    const Drawings after = draw(windows, change, true);
    for (const auto& [window, drawn] : before) {
        const auto found = after.find(window);
        if (found == after.end()) continue;
        const bool follows = drawn == found->second;
        if (notFollowing.contains({window, change})) {
            EXPECT_FALSE(follows) << window << " follows the change of " << change << " now";
        } else if (!follows) {
            ADD_FAILURE() << window << " does not follow the change of " << change << ":\n"
                          << desktop::difference(drawn, "open when it changed:", found->second,
                                                 "opened after:");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Changes, StoresFollowed,
                         testing::Combine(testing::Range(0, int{std::size(changes)}),
                                          testing::Range(0, StoresFollowed::shares)));

}  // namespace
