/*
 * Builds the texts shown for campaign replies, by adding a result to a base id or by filling in
 * the terms of a reset.
 */
#include "Game/pve/data/CampaignMessages.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"

namespace {

// A result's text id is the result added to these.
constexpr int starRewardTexts = 20000362;
constexpr int resetDungeonTexts = 20000367;

}  // namespace

std::string BattleStarRewardResult::failureText() const {
    return findText(starRewardTexts + result);
}

std::string BattleResetDungeonResult::failureText() const {
    return findText(resetDungeonTexts + result);
}

std::string BattleFail::text() const {
    // Uses the test that fields() uses, so the price is printed only if it was read.
    return offersReset() ? format(getText("20000375"), price, resetsLeft) : getText("20000374");
}
