/*
 * Compares the trainer before a level with the role data of the present moment and shows the pairs
 * of old and new figures. The layout file is chosen first, from the rows that have something to
 * tell; binding then fills only the members that this file holds, and the show methods test the
 * optional rows before they write. Two helpers beside the panel write the share text and offer
 * registration to guests.
 */
#include "Game/player/view/profile/RoleLevelUpPanel.h"

#include "Common/bridge/Zan_SDKManager.h"
#include "Common/text/Format.h"
#include "Game/player/data/FunctionType.h"
#include "Game/player/data/MonsterNews.h"
#include "Game/player/data/TeamSlots.h"
#include "Game/player/data/Vey_FunctionConfigure.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/data/Zan_TeamData.h"
#include "Game/player/data/Zan_TitleManager.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "SinaWeibo/WeiboManager.h"
#include "engine/nodes/Label.h"

namespace {

const Zan_RoleData& role() {
    return *Zan_RoleData::getInstance();
}

bool showsDiscovery() {
    return role().getLevel() >=
           Vey_FunctionConfigure::getInstance()->getFunctionLimitLevel(FunctionType::adventure);
}

// The row depends on the cap and not on the level itself: if the old level and the present state
// give the same cap, there is nothing to announce.
bool showsTeamLimit(const RoleBeforeLevelUp& before) {
    return Zan_TeamData::getLimitGerByLevel(before.level) != Zan_TeamData::getLimitGer();
}

/// The present title is held already; the hint is about the one above it.
const Zan_TitleTemplete* nextTitle() {
    return Zan_TitleManager::getInstance()->getTitleByID(static_cast<uint8_t>(role().getTitle() + 1));
}

bool showsTitleHint() {
    // There may be no title above the present one, and then there is no hint.
    const Zan_TitleTemplete* next = nextTitle();
    return next && role().getLevel() >= next->levelNeed;
}

}  // namespace

std::string RoleLevelUpPanel::layoutFor(const RoleBeforeLevelUp& before) {
    // Each optional row owns one bit: discovery 1, team limit 2, title hint 4. Discovery with the
    // title hint gives 5 and so "gui_result_rolelvup5.ccbi", none gives 0, and all three give 7,
    // whose file has no number. The layout files are named by these sums, so the bits must not be
    // reordered.
    const int rows =
        (showsDiscovery() ? 1 : 0) | (showsTeamLimit(before) ? 2 : 0) | (showsTitleHint() ? 4 : 0);
    return format("ccbfiles/gui_result_rolelvup%s.ccbi", rows == 7 ? "" : format("%d", rows));
}

void RoleLevelUpPanel::bind(LayoutBinder& layout) {
    layout.member("m_pPreLevel", level_.from);
    layout.member("m_pNowLevel", level_.to);
    layout.member("m_pPreEngery", energy_.from);
    layout.member("m_pNextEngery", energy_.to);
    layout.member("NodeDisTime", discoveryRow_);
    layout.member("m_pPreDistime", discovery_.from);
    layout.member("m_pNowDistime", discovery_.to);
    layout.member("m_pNodeLimit", teamLimitRow_);
    layout.member("m_pPreLimitGer", teamLimit_.from);
    layout.member("m_pLimitGer", teamLimit_.to);
    layout.member("m_pNodeTitle", titleHint_);
    layout.member("m_pTitleDetail", titleDetail_);
    layout.member("m_pTitleNeed", titleNeed_);
}

void RoleLevelUpPanel::show(RoleBeforeLevelUp before) {
    const int level = role().getLevel();
    level_.show(before.level, level);
    energy_.show(before.energy, role().getEnergy());
    // The box has only the rows that layoutFor chose.
    if (discoveryRow_) discovery_.show(before.discoveryTimes, role().getDiscoveryTimes());
    if (teamLimitRow_)
        teamLimit_.show(Zan_TeamData::getLimitGerByLevel(before.level), Zan_TeamData::getLimitGer());
}

// The old figure may come in below zero, as the caller takes one off the explorations: 0 becomes
// -1 and is shown as 0.
void RoleLevelUpPanel::Change::show(int before, int now) const {
    from->setText(shown::count(std::max(before, 0)));
    to->setText(shown::count(now));
}

void RoleLevelUpPanel::showTitleHint() {
    const Zan_TitleTemplete* next = nextTitle();
    // Leaves quietly when the chosen box has no title row or no higher title exists, so callers
    // need not ask first.
    if (!titleHint_ || !next) return;
    titleDetail_->setText(format("已经达到升级到[%s(lv.%d)]的等级需求", next->titleName, next->levelNeed));
    titleNeed_->setText(std::string("需要精灵榜排名达到：") + shown::count(next->rankNeed) + "以上");
}

std::string levelUpShareText() {
    const std::string pattern = WeiboManager::getInstance()->getRandmessage(ShareText::levelUp);
    std::string message = format(pattern, role().getName(), role().getLevel());
    for (const TeamSlot& slot : Zan_TeamData::getInstance()->getTeam()) {
        // A slot with id 0 holds no monster and adds no comma. Two monsters A and B give the
        // pattern's text, then ",A,B", then the closing words.
        if (slot.gerID != 0) message += "," + ownedMonsterName(slot.gerID);
    }
    return message + ",是本训练师的得利干将，谁来与我决一死战？";
}

// True means that the question is on screen and the callbacks now carry on; on false neither
// callback is ever run, so the caller must go on by itself.
bool offerRegistration(std::function<void()> onAccept, std::function<void()> onCancel) {
    constexpr int registrationLevel = 10;
    if (role().getLevel() < registrationLevel || !Zan_SDKManager::getInstance()->isNeedGuest()) return false;
    const auto goReguest = [onAccept = std::move(onAccept)] {
        // The caller's step runs before the registration starts.
        if (onAccept) onAccept();
        Zan_SDKManager::getInstance()->goRegist();
    };
    Zan_Message::showConfirm({.title = "注册提示",
                              .text = "训练师，注册正式帐号",
                              .ok = "注册",
                              .cancel = "取消",
                              .onOk = goReguest,
                              .onCancel = std::move(onCancel)});
    return true;
}
