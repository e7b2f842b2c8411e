/*
 * Lets one layout hold several sets of the same labels, told apart by a suffix, and writes a
 * monster's name and figures into one set.
 */
#include "Game/monsters/view/growth/StatColumn.h"

#include "Common/text/Format.h"
#include "Game/monsters/data/GerTemplete.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "engine/nodes/Label.h"

// With the name member "m_pGerName" and the suffix "2" this binds m_pGerName2, m_pTextLevel2 and
// so on.
void StatColumn::bind(LayoutBinder& layout, std::string_view nameMember, std::string_view suffix) {
    const auto suffixed = [suffix](std::string_view stem) { return std::string(stem).append(suffix); };
    layout.member(suffixed(nameMember), name);
    layout.member(suffixed("m_pTextLevel"), level);
    layout.member(suffixed("m_pTextAttack"), attack);
    layout.member(suffixed("m_pTextLife"), life);
}

void StatColumn::showName(std::string_view text, int star) {
    name->setText(text);
    NSGameHelper::setQualityColor(name, star);
}

// Level and rank come from the caller, so the column can also show a state the monster has not
// reached yet.
void StatColumn::showMonster(const GerTemplete& kind, uint16_t atLevel, uint16_t rank,
                             std::string_view colon) {
    showName(kind.nameAtRank(rank), kind.star);
    level->setText(format("等级%s%d", colon, atLevel));
    attack->setText(format("攻击%s%d", colon, kind.attackAt(atLevel, rank)));
    life->setText(format("生命%s%lld", colon, kind.hpAt(atLevel, rank)));
}

void StatColumn::clear() {
    for (Label* label : {name.get(), level.get(), attack.get(), life.get()}) label->setText("");
}
