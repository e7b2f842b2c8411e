/*
 * Shows one difficulty's list for today or yesterday out of the shared run record. A tap on a star
 * or a day sends a request and leaves the rows alone; they are redrawn from the record once the
 * owning window hears the reply and marks the panel dirty. day_ decides which list, which
 * difficulty and which request are meant, so it has to agree with the two day buttons.
 */
#include "Game/pve/view/huarong/HuaRongRanking.h"

#include "Common/Lookup.h"
#include "Common/text/Format.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/pve/data/HuaRongRules.h"
#include "Game/pve/data/Zan_EventManager.h"
#include "Game/pve/view/huarong/HuaRongWindow.h"
#include "Game/ui/Zan_Message.h"
#include "engine/controls/MenuItem.h"
#include "engine/nodes/Label.h"

HuaRongRanking::HuaRongRanking() {
    loadLayout("ccbfiles/gui_huarong_rank.ccbi");
    // Both colours are read off the layout before a redraw paints over them: the first board
    // carries the plain one, the last board the one for the player's own row.
    normalColor_ = boards_.front()->getColor();
    ownColor_ = boards_.back()->getColor();
    setDay(Day::today);
}

void HuaRongRanking::ask(Day day, int star) {
    constexpr float waitSeconds = 600;
    Zan_Message::showWait(waitSeconds);
    Zan_EventManager* events = Zan_EventManager::getInstance();
    if (day == Day::today) return events->cs_hron_cur_rank_list(knownStar(star));
    events->cs_hron_last_rank_list(knownStar(star));
}

void HuaRongRanking::bind(LayoutBinder& layout) {
    layout.member("m_pTextList", title_);
    layout.member("m_pTodayMenu", today_);
    layout.member("m_pYesdayMenu", yesterday_);
    layout.members("m_pStarItem{}", stars_, 0);
    layout.members("m_pBoard{}", boards_, 0);
    layout.members("m_pUserName{}", names_, 0);
    layout.members("m_pScore{}", scores_, 0);
    layout.members("m_pReward{}", rewards_, 0);
    layout.button("onStarOneListClick", [this] { ask(day_, 1); });
    layout.button("onStarTowListClick", [this] { ask(day_, 2); });
    layout.button("onStarThreeListClick", [this] { ask(day_, 3); });
    layout.button("onStarFourListClick", [this] { ask(day_, 4); });
    layout.button("onTodayClick", [this] { onDayClick(Day::today); });
    layout.button("onYesTayMenu", [this] { onDayClick(Day::yesterday); });
    layout.button("onRankCloseClick", [this] { removeFromParent(); });
}

void HuaRongRanking::onResetWnd() {
    const Zan_EventData2& run = huaRongRun();
    const std::vector<Zan_EventRole>& roles = day_ == Day::today ? run.todayList : run.yesterdayList;
    const uint8_t star = shownStar();
    title_->setText(day_ == Day::today ? "今日排行" : "昨日排行");
    // star counts from 1 and the tables from 0: for star 2 the second button lights up and the
    // prizes come from getReward(1, row).
    for (size_t index = 0; index < stars_.size(); ++index) stars_[index]->setSelected(index + 1 == star);
    for (size_t row = 0; row < boards_.size(); ++row) {
        // Null past the end of a short list: with seven entries, rows 7 to 9 get a blank name and
        // score but still show their prize.
        const Zan_EventRole* role = elementAt(roles, row);
        const bool own = role && role->name == Zan_RoleData::getInstance()->getName();
        boards_[row]->setColor(own ? ownColor_ : normalColor_);
        names_[row]->setText(role ? role->name : " ");
        scores_[row]->setText(role ? format("%d关", role->sore) : " ");
        rewards_[row]->setText(run.getReward(star - 1, static_cast<int>(row)));
    }
}

uint8_t HuaRongRanking::shownStar() const {
    return knownStar(day_ == Day::today ? huaRongRun().curStar : huaRongRun().lastStar);
}

void HuaRongRanking::setDay(Day day) {
    day_ = day;
    today_->setSelected(day == Day::today);
    yesterday_->setSelected(day == Day::yesterday);
}

void HuaRongRanking::onDayClick(Day day) {
    if (day == day_) return;
    // shownStar() reads day_, so it has to run before setDay: the other day's list is asked for
    // with the difficulty that is on screen now.
    ask(day, shownStar());
    setDay(day);
}
