/*
 * Shows the level race: a countdown, the player's own rank and a scrolling list of the leading
 * trainers. The page first draws what the manager already holds, then asks the server, and the
 * reply marks it dirty for a redraw. A timer drives the countdown and cancels itself when the race
 * is over. Rows get only an index and fetch their trainer from the manager when they are made, so
 * list and rows share the manager's data.
 */
#include "Game/events/view/levelMatch/Zan_LayerLevelMatch.h"

#include "Common/text/Format.h"
#include "Game/events/Zan_LevelMatchManager.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/Zan_TeamData.h"
#include "Game/player/view/RoleLooks.h"
#include "Game/rewards/view/Vey_LayerRewardContainer.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "Game/ui/view/placement.h"
#include "engine/controls/Menu.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace {

constexpr std::string_view unitLayouts[] = {"ccbfiles/obj_lvup_1.ccbi", "ccbfiles/obj_lvup_2.ccbi",
                                            "ccbfiles/obj_lvup_3.ccbi"};
constexpr std::string_view plainUnitLayout = "ccbfiles/obj_lvup_0.ccbi";
constexpr float placeFontSize = 40;
constexpr Color placeColor{255, 214, 94};

// Null when the race has no entrance, which every caller tests for.
Zan_LevelMatchManager* race() {
    return findEntrance<Zan_LevelMatchManager>();
}

std::string timeLeftText(int64_t seconds) {
    constexpr int64_t minute = 60, hour = 60 * minute, day = 24 * hour;
    // Each remainder drops the larger units before the next division: 93784 seconds are 1 day, 2
    // hours, 3 minutes and 4 seconds, shown as 1天02时03分04秒.
    return format("%d天%02d时%02d分%02d秒", seconds / day, seconds % day / hour, seconds % hour / minute,
                  seconds % minute);
}

}  // namespace

Zan_LayerLevelMatch::Zan_LayerLevelMatch() {
    loadLayout("ccbfiles/obj_event_lvup1.ccbi");
    onArrival({LevelRankOpenReply::id}, [this] { dirty(); });
    // The timer is set before the first direct call, because that call cancels it if the race has
    // already ended. The direct call also spares the player a second without a countdown.
    timers().every("timeTick", 1, [this] { timeTick(); });
    timeTick();
    redrawIfDirty();
    if (Zan_LevelMatchManager* manager = race()) manager->cs_activity_levelRank_open();
}

void Zan_LayerLevelMatch::bind(LayoutBinder& layout) {
    layout.member("m_pTimeCount", timeCount_);
    layout.member("m_nRankCount", rankCount_);
    layout.member("m_nMyRank", myRank_);
    layout.member("m_pNodeScroller", scroller_);
}

void Zan_LayerLevelMatch::timeTick() {
    const Zan_LevelMatchManager* manager = race();
    // A missing manager counts as no time left, so the page says that the race has ended and stops
    // the timer.
    const int64_t left = manager ? int64_t{manager->getStopTime()} - serverTime() : 0;
    if (left >= 1) return timeCount_->setText(timeLeftText(left));
    timeCount_->setText("活动已结束");
    timers().cancel("timeTick");
}

void Zan_LayerLevelMatch::onResetWnd() {
    const Zan_LevelMatchManager* manager = race();
    if (!manager) return;
    // The count stops with the race; a list that moves the end starts it again.
    timers().every("timeTick", 1, [this] { timeTick(); });
    // Writes the time at once and, if the race is still over, cancels the timer that was just set.
    timeTick();
    list_.show(scroller_, Zan_NodeLevelMatch::getUnitSize(), manager->getArray().size(),
               [](int index) { return make<Zan_NodeLevelMatch>(index); });
    rankCount_->setText(shown::ranking(manager->getRankLengh()));
    // Rank 0 stands for a player who is not on the list.
    myRank_->setText(manager->getMyRank() == 0 ? std::string(" 未上榜")
                                               : shown::ranking(manager->getMyRank()));
}

// A row

Zan_NodeLevelMatch::Zan_NodeLevelMatch(int index) {
    // Indices 0 to 2 have plates of their own. The lower bound matters for the -1 that getUnitSize
    // passes, which must fall to the plain plate and not reach into the array.
    const bool isPodium = index >= 0 && index < std::ssize(unitLayouts);
    loadLayout(isPodium ? unitLayouts[index] : plainUnitLayout);
    // Set before the early return below, so that even a row without a trainer has the size that
    // getUnitSize reads.
    setContentSize(size_->getContentSize());
    // Lets a drag that begins on the head icon reach the list and scroll it.
    menu_->setSwallowsTouches(false);
    const Zan_LevelMatchManager* manager = race();
    const Zan_LevelMatchUnit* unit = manager ? manager->unitAt(index) : nullptr;
    if (!unit) return;
    Label* place = rankNode_->addChild(make<Label>(format("%d", index + 1), placeFontSize));
    place->setBold(true);
    place->setColor(placeColor);
    place->setOutline(colors::black);
    place->setPosition(rankNode_->getContentSize().center());
    addCentered(*headNode_, loadResource("ccbfiles/obj_role_unit7.ccbi"));
    show(*unit);
}

Size Zan_NodeLevelMatch::getUnitSize() {
    static Size size;
    // One plain row is built for measuring and its size is kept for later calls. An empty result
    // is not kept as final, so the next call measures again.
    if (size.empty()) size = make<Zan_NodeLevelMatch>(-1)->getContentSize();
    return size;
}

void Zan_NodeLevelMatch::bind(LayoutBinder& layout) {
    layout.member("size", size_);
    layout.member("m_pRankNode", rankNode_);
    layout.member("m_pRewardNode", rewardNode_);
    layout.member("m_pHeadNode", headNode_);
    layout.member("m_pRoleIcon", roleIcon_);
    layout.member("m_NameTtf", name_);
    layout.member("m_pLevelTtf", level_);
    layout.member("m_pmenu", menu_);
    layout.button("onIconClick", &Zan_NodeLevelMatch::onIconClick);
}

void Zan_NodeLevelMatch::show(const Zan_LevelMatchUnit& unit) {
    roleID_ = unit.roleID;
    NSGameHelper::setRoleIcon(roleIcon_, unit.isMale(), unit.head, unit.title);
    name_->setText(unit.roleName);
    level_->setText(shown::level(unit.roleLevel));
    const auto rewards =
        make<Vey_LayerRewardContainer>(unit.rewards(), Vey_LayerRewardContainer::Tap::ignored);
    rewards->scrollIn(*rewardNode_);
}

void Zan_NodeLevelMatch::onIconClick() {
    // The id stays 0 on a row that never got a trainer, so a tap there asks the server nothing.
    if (roleID_ != 0) Zan_TeamData::getInstance()->cs_ger_view_other(roleID_);
}
