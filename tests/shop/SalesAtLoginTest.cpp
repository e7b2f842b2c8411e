// Where the sandbox runs the limited-time sales from the start, as for a player of the game, a player who
// logs in meets them: their window over the home page, and once it is closed the home page's 限时优惠 button.
#include <gtest/gtest.h>

#include "desktop/headless/Folders.h"
#include "desktop/journey/Journey.h"
#include "desktop/journey/Line.h"
#include "desktop/journey/Steps.h"

namespace {

void play(desktop::Journey& journey, std::initializer_list<std::string_view> steps) {
    for (const std::string_view step : steps) desktop::runStep(journey, desktop::Line(step));
}

class SalesAtLoginTest : public testing::Test {
protected:
    desktop::TemporaryFolder data_;
    [[maybe_unused]] bool mounted_ = desktop::mountFolders(desktop::builtPackage(), data_.path());
};

TEST_F(SalesAtLoginTest, APlayerWhoLogsInMeetsTheSalesAndTheButtonThatOpensThem) {
    desktop::Journey game{{.salesRunning = true}, nullptr};
    try {
        play(game, {"start veteran", "wait 1", "expect window Vey_LayerDiscount", "expect text \"限时优惠\"",
                    "tap onCloseClicked", "expect no window Vey_LayerDiscount", "expect shown m_pSprite",
                    "tap m_pSprite", "expect window Vey_LayerDiscount"});
    } catch (const desktop::Failure& failure) {
        FAIL() << failure.what();
    }
}

// Journeys begin on the plain home page, and start the sales when they push them.
TEST_F(SalesAtLoginTest, WithoutTheOptionNoneRunsAtTheFirstLogin) {
    desktop::Journey game{{}, nullptr};
    try {
        play(game,
             {"start veteran", "wait 1", "expect no window Vey_LayerDiscount", "expect not shown m_pSprite"});
    } catch (const desktop::Failure& failure) {
        FAIL() << failure.what();
    }
}

}  // namespace
