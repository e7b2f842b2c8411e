// The cells of the raids' team chat: a line of talk, and a row of a war's statistics.
#pragma once

#include "Game/raids/data/RaidRecords.h"
#include "Game/ui/view/Zan_LayerWindow.h"

struct Vey_Carlos_Rank_Dtl;
struct Vey_Galactica_Rank_Dtl;

/// The text of a line: a player's words, or a system line's pattern from the table filled with the name
/// of the player and of the point that it is about. Empty for a pattern that the table lacks. Names and
/// words show exactly as typed.
std::string raidTalkText(const Vey_Carlos_Talk& line, std::string_view pointName);

/// A line of talk. The Karos and Galactica chats name the Karos mines in their system lines; the Dragon
/// and Twins chats the natures of the islands.
class RaidChatLine : public Zan_LayerWindow {
public:
    void setData(const Vey_Carlos_Talk& line);
    Size getSize() const;
    /// A line as wide as the list that shows it, with the layout's margins; never narrower than laid out.
    void fitWidth(float width);

protected:
    RaidChatLine(std::string_view layout, bool namesIslands);

private:
    void bind(LayoutBinder& layout) override;

    bool namesIslands_;
    Member<Node> size_;
};

class Vey_NodeKarosChat : public RaidChatLine {
public:
    Vey_NodeKarosChat() : RaidChatLine("ccbfiles/obj_megawar_chat.ccbi", false) {}
};

class Vey_NodeDragonChat : public RaidChatLine {
public:
    Vey_NodeDragonChat() : RaidChatLine("ccbfiles/obj_dragon_chat.ccbi", true) {}
};

/// A row of a war's statistics, laid out as the player's own, a mate's or an enemy's. Without a record it
/// only gives the size of a row.
class Vey_NodeKarosReport : public Zan_LayerWindow {
public:
    Vey_NodeKarosReport();
    explicit Vey_NodeKarosReport(const Vey_Carlos_Rank_Dtl& row);
    explicit Vey_NodeKarosReport(const Vey_Galactica_Rank_Dtl& row);

    Size getSize() const;

private:
    void bind(LayoutBinder& layout) override;
    void fill(std::string_view name, int level, int kills, std::optional<int> gathered, int type, int score,
              int serverID);

    Member<Node> size_;
    Member<Label> name_, level_, kill_, res_, owe_, server_;
};
