/*
 * Draws the union's log from the entries handed over at construction, one row per entry. The
 * window requests nothing itself, so its content stays the same however often it is redrawn. Each
 * row keeps a copy of its entry and composes its line from a text pattern chosen by the entry's
 * type, together with the formatted date.
 */
#include "Game/union/view/log/Vey_LayerUnionLog.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/data/Zan_TeamData.h"
#include "Game/player/view/RoleLooks.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "Game/ui/view/RichBox.h"
#include "Game/union/data/UnionRules.h"
#include "Game/union/data/Zan_UnionManager.h"
#include "Game/union/view/hall/Zan_LayerUnionCommand.h"
#include "engine/core/Clock.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

Vey_LayerUnionLog::Vey_LayerUnionLog(std::vector<Vey_FamilyLogDtl> entries) : entries_(std::move(entries)) {
    loadLayout("ccbfiles/gui_union_message.ccbi");
}

void Vey_LayerUnionLog::bind(LayoutBinder& layout) {
    layout.member("m_pNode", list_);
    layout.button("onClosedClicked", [this] {
        // The log is one of the command layer's screens, so closing means switching that layer
        // back to the hall; outside such a layer the button does nothing.
        if (auto* command = findAncestor<Zan_LayerUnionCommand>())
            command->goLayerType(Zan_LayerUnionCommand::unionMain, Ref<Zan_LayerWindow>{});
    });
}

void Vey_LayerUnionLog::onResetWnd() {
    rows_.show(list_, entries_, [](const Vey_FamilyLogDtl& entry) { return make<Vey_NodeUnionLog>(entry); });
}

Vey_NodeUnionLog::Vey_NodeUnionLog(const Vey_FamilyLogDtl& entry) : entry_(entry) {
    loadLayout("ccbfiles/obj_union_message.ccbi");
}

Size Vey_NodeUnionLog::getUnitSize() const {
    return size_->getContentSize();
}

void Vey_NodeUnionLog::bind(LayoutBinder& layout) {
    layout.member("m_pLogContent", content_);
    layout.member("cellSize", size_);
    layout.member("roleIcon", icon_);
    layout.member("roleLevel", level_);
    layout.button("onRoleInfoClicked", [this] {
        // A click on the player's own entry is ignored; for anybody else the role's details are
        // requested by id.
        if (entry_.roleID != Zan_RoleData::getInstance()->getUID())
            Zan_TeamData::getInstance()->cs_ger_view_other(entry_.roleID, 0);
    });
}

void Vey_NodeUnionLog::onResetWnd() {
    NSGameHelper::setRoleIcon(icon_, entry_.isMale, entry_.head, entry_.title);
    level_->setText(shown::level(entry_.roleLevel));
    const std::tm local = engine::localTime(entry_.timeStamp);
    // std::tm counts years from 1900 and months from 0, so a tm_year of 125 and a tm_mon of 0 come
    // out as year 2025, month 1.
    const std::string date = format(getText("20000119"), local.tm_year + 1900, local.tm_mon + 1,
                                    local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    // The entry's type selects the pattern into which unionLogLine puts the entry and the date.
    const auto* pattern =
        Zan_UnionManager::getInstance()->getLogFormatByTid(static_cast<uint16_t>(entry_.type));
    RichBox::showIn(*content_, unionLogLine(entry_, pattern, date));
}
