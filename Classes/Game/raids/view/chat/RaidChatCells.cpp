/*
 * Builds the cells that the team chats list: talk lines as rich text and rows of war statistics.
 * For a talk line, setData looks up the name of the place a system line is about, raidTalkText
 * turns line and name into markup, and a RichBox draws it. A statistics row first picks its layout
 * by comparing the row's player with the player's own record, then fills the labels, so the labels
 * are bound from the chosen layout.
 */
#include "Game/raids/view/chat/RaidChatCells.h"

#include "Common/description/Zan_GameInfo.h"
#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/player/data/TeamTalkTexts.h"
#include "Game/player/data/Zan_ServerList.h"
#include "Game/raids/data/GalacticaMessages.h"
#include "Game/raids/data/KarosMessages.h"
#include "Game/raids/data/Vey_DragonManager.h"
#include "Game/raids/data/Vey_GalacticaManager.h"
#include "Game/raids/data/Vey_KarosManager.h"
#include "Game/ui/data/Markup.h"
#include "Game/ui/data/NSGameHelperText.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/RichBox.h"
#include "engine/nodes/Label.h"

#include <charconv>

namespace {

constexpr std::string_view richTexts = "team_richbox.xml";

// The whole text has to be a number from 0 to 65535. "12" gives 12, while "", "12a", "-1" and
// "70000" give nothing, and the system line then has no text.
std::optional<uint16_t> templateOf(std::string_view data) {
    uint16_t id = 0;
    const auto [end, error] = std::from_chars(data.data(), data.data() + data.size(), id);
    return error == std::errc{} && end == data.data() + data.size() ? std::optional(id) : std::nullopt;
}

}  // namespace

std::string raidTalkText(const Vey_Carlos_Talk& line, std::string_view pointName) {
    if (!line.isSystemLine()) return talkText(line.name, line.data);
    const std::optional<uint16_t> id = templateOf(line.data);
    if (!id) return {};
    const std::string& pattern = Zan_GameInfo::GetConfigValue(richTexts, *id, "des");
    if (pattern.empty()) return {};
    // Only the pattern may bring markup of its own. The names are escaped, so a markup sign in a
    // player's name is shown and not obeyed. The player's name fills the first place, the point's
    // the second.
    return format(NSGameHelper::convertToRbfString(pattern), escapeMarkup(line.name),
                  escapeMarkup(pointName));
}

// A line

RaidChatLine::RaidChatLine(std::string_view layout, bool namesIslands) : namesIslands_(namesIslands) {
    loadLayout(layout);
}

void RaidChatLine::bind(LayoutBinder& layout) {
    layout.member("m_pNodeSize", size_);
}

Size RaidChatLine::getSize() const {
    return size_->getContentSize();
}

// With a cell laid out 500 wide in a list of 560, wider is 60: the cell and its roots become 560
// wide, and a text area of 460 becomes 520.
void RaidChatLine::fitWidth(float width) {
    const float wider = width - getContentSize().width;
    if (wider <= 0) return;
    setContentSize({width, getContentSize().height});
    for (const Ref<Node>& root : getChildren()) root->setContentSize(getContentSize());
    // The line keeps its left margin and grows to the right.
    const Size line = size_->getContentSize();
    size_->setContentSize({line.width + wider, line.height});
    // The left edge lies at x less anchor times width. Growing by 60 with an anchor of 0.5 would
    // push it 30 to the left, so x moves 30 to the right.
    size_->setPositionX(size_->getPosition().x + size_->getAnchor().x * wider);
}

// The same ext field is read as a nature or as a mine, depending on namesIslands_. When no record
// matches, the point's name stays empty and the line is still shown.
void RaidChatLine::setData(const Vey_Carlos_Talk& line) {
    std::string point;
    if (line.isSystemLine()) {
        if (namesIslands_) {
            if (const auto* look =
                    Vey_DragonManager::getInstance()->getDragonIslandTempleteByNatureType(line.ext))
                point = look->name;
        } else if (const auto* mine = Vey_KarosManager::getInstance()->getMineTempleteBy(line.ext)) {
            point = mine->name;
        }
    }
    size_->setVisible(true);
    size_->removeAllChildren();
    auto box = RichBox::create();
    // The text box takes the size that the text area has now, so fitWidth has to run before
    // setData.
    box->setText(raidTalkText(line, point), size_->getContentSize(), true);
    size_->addChild(box);
    box->setPosition({box->getPosition().x, 0});
}

// A row of statistics

Vey_NodeKarosReport::Vey_NodeKarosReport() {
    loadLayout("ccbfiles/obj_megawar_count_myteam.ccbi");
}

Vey_NodeKarosReport::Vey_NodeKarosReport(const Vey_Carlos_Rank_Dtl& row) {
    Vey_KarosManager& karos = *Vey_KarosManager::getInstance();
    const Vey_Carlos_Player* player = karos.getPlayerBy(row.roleID, row.serverID);
    std::string_view layout = "ccbfiles/obj_megawar_count_enemy.ccbi";
    if (player && player->type == karos.getMyType()) {
        // The player's own row is told by address: the lookup has to return the very record that
        // getMyPlayer refers to, not a copy. A player who is not found gets the enemy layout.
        layout = player == &karos.getMyPlayer() ? "ccbfiles/obj_megawar_count_myself.ccbi"
                                                : "ccbfiles/obj_megawar_count_myteam.ccbi";
    }
    loadLayout(layout);
    fill(row.name, row.level, row.kill, row.get, row.type, row.score, row.serverID);
}

Vey_NodeKarosReport::Vey_NodeKarosReport(const Vey_Galactica_Rank_Dtl& row) {
    Vey_GalacticaManager& galactica = *Vey_GalacticaManager::getInstance();
    const Vey_Galactica_Player* player = galactica.getPlayerByKey(row.key());
    const Vey_Galactica_Player* self = galactica.getSelfPlayer();
    std::string_view layout = "ccbfiles/obj_galactica_count_enemy.ccbi";
    if (player && self && player->type == self->type) {
        layout = player == self ? "ccbfiles/obj_galactica_count_myself.ccbi"
                                : "ccbfiles/obj_galactica_count_myteam.ccbi";
    }
    loadLayout(layout);
    // This raid's rows carry no gathered amount, so fill leaves that label as the layout has it.
    fill(row.name, row.level, row.kill, std::nullopt, row.type, row.score, row.serverID);
}

void Vey_NodeKarosReport::bind(LayoutBinder& layout) {
    layout.member("m_pSzie", size_);
    layout.member("m_pName", name_);
    layout.member("m_pLevel", level_);
    layout.member("m_pKill", kill_);
    layout.member("m_pRes", res_);
    layout.member("m_pOwe", owe_);
    layout.member("m_pServer", server_);
}

Size Vey_NodeKarosReport::getSize() const {
    return size_->getContentSize();
}

void Vey_NodeKarosReport::fill(std::string_view name, int level, int kills, std::optional<int> gathered,
                               int type, int score, int serverID) {
    constexpr int withoutScore = 1;
    name_->setText(std::string(name));
    level_->setText(shown::level(level));
    kill_->setText(shown::count(kills));
    if (gathered) res_->setText(shown::count(*gathered));
    // A row of type 1 shows a fixed text where the others show their score.
    owe_->setText(type == withoutScore ? getText("20000453") : format("%d", score));
    const auto* server = Zan_ServerList::getInstance()->getServerListByID(serverID);
    server_->setText(server ? format(getText("20000436"), serverID, server->name) : std::string());
}
