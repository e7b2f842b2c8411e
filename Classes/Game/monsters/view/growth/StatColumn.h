// One side of a before and after: a name, and the lines of level, attack and HP.
#pragma once

#include "Game/ui/view/LayoutBinder.h"

struct GerTemplete;

struct StatColumn {
    /// The labels' names end in the suffix: "m_pTextLevel1".
    void bind(LayoutBinder& layout, std::string_view nameMember, std::string_view suffix);

    void showName(std::string_view text, int star);
    void showMonster(const GerTemplete& kind, uint16_t atLevel, uint16_t rank, std::string_view colon = ":");
    void clear();

    Member<Label> name, level, attack, life;
};
