/*
 * Puts a damage list of any length into a fixed number of label rows, and marks the player's own
 * row in the ranking. The labels are bound while a layout loads, so loading has to come before
 * anything is shown.
 */
#include "Game/pve/view/bosses/ReportParts.h"

#include "Common/Lookup.h"
#include "Common/text/Format.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/pve/data/BossRules.h"
#include "Game/pve/data/Zan_EventManager.h"
#include "engine/nodes/Label.h"

void HarmRows::bind(LayoutBinder& layout) {
    for (size_t index = 0; index < rows_.size(); ++index) {
        layout.member(format("m_pUserName%d", index), rows_[index].name);
        layout.member(format("m_pAttack%d", index), rows_[index].harm);
    }
}

// Each call writes every row. A row past the end of the list gets a single space, so no text of
// the layout or of an earlier call stays.
void HarmRows::show(const std::vector<Zan_EventHarm>& harms, std::string_view pattern, uint64_t maxHp) {
    for (size_t index = 0; index < rows_.size(); ++index) {
        const Zan_EventHarm* entry = elementAt(harms, index);
        rows_[index].name->setText(entry ? entry->name : " ");
        rows_[index].harm->setText(entry ? format(pattern, entry->harm, shareOfHp(entry->harm, maxHp)) : " ");
    }
}

Zan_NodeHuLaoReport::Zan_NodeHuLaoReport(const BossEvent& event) {
    loadLayout(event == huLaoEvent ? "ccbfiles/gui_hulao_rank.ccbi" : "ccbfiles/gui_nanman_rank.ccbi");
    const Zan_EventData& boss = Zan_EventManager::getInstance()->getEvenlist().of(event);
    rows_.show(boss.harmList, "总伤害:%lld (%.2lf%%)", boss.maxHp);
    // Stops at the shorter of the two: with 3 entries only 3 plates are looked at, and an 11th
    // entry has no plate.
    for (size_t index = 0; index < std::min(length, boss.harmList.size()); ++index) {
        if (boss.harmList[index].name == Zan_RoleData::getInstance()->getName())
            plates_[index]->setColor(colors::green);
    }
}

void Zan_NodeHuLaoReport::bind(LayoutBinder& layout) {
    rows_.bind(layout);
    layout.members("m_pSprite{}", plates_, 0);
}

Zan_NodeLuckyPlayer::Zan_NodeLuckyPlayer() {
    loadLayout("ccbfiles/obj_boss_scorelucky.ccbi");
}

void Zan_NodeLuckyPlayer::bind(LayoutBinder& layout) {
    layout.member("name", name_);
}

void Zan_NodeLuckyPlayer::setLuckyPlayerData(std::string_view name) {
    name_->setText(name);
}
