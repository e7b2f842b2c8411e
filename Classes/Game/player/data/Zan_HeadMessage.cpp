/*
 * Turns a broadcast into a line of runs, with one overload of lineOf for each kind of broadcast.
 * Texts and notices become a single run, templates are cut at their markers and filled with the
 * broadcast's values, and the three congratulations are assembled from fixed phrases. Names and
 * qualities of items and monsters come from their templates, notice texts from a table read out of
 * an XML file. A line with nothing to say comes back empty, so the result must be tested for that
 * before it is shown.
 */
#include "Game/player/data/Zan_HeadMessage.h"

#include "Common/Lookup.h"
#include "Common/Singleton.h"
#include "Common/text/Format.h"
#include "Common/xml/Table.h"
#include "Game/player/FeatureHooks.h"
#include "Game/player/data/ItemNews.h"
#include "Game/player/data/MonsterNews.h"

namespace {

constexpr Color placeColor{0, 255, 0};

struct Notice {
    int id = 0;
    std::string text;
    void init(const Zan_XmlNode& node) {
        id = parseValue<int>(node["mesid"].text);
        text = node["messtr"].text;
    }
};

struct NoticeTable : Singleton<NoticeTable> {
    const std::vector<Notice> rows = readRows<Notice>("xml/head_notice_message.xml", "*|message");
};

// The view points into the table's own strings, so it stays valid while the table lives. An id
// without a row gives an empty view, which callers treat as nothing to show.
std::string_view getMessageByID(int id) {
    const Notice* notice = findBy(NoticeTable::getInstance()->rows, &Notice::id, id);
    return notice ? notice->text : std::string_view{};
}

// An empty text gives a line without runs, not a line with one blank run, so that testing the line
// for emptiness works.
Zan_HeadMessage plainLine(std::string_view text) {
    return text.empty() ? Zan_HeadMessage{} : Zan_HeadMessage{{std::string(text)}};
}

// An unknown template gives a run without text, which congratulation() takes as a reason to drop
// the whole line.
HeadRun monsterRun(uint16_t templateId, uint8_t rank) {
    const std::optional<MonsterKindLooks> kind = monsterKindLooks(templateId);
    if (!kind) return {};
    return {.text = monsterKindName(templateId, rank), .quality = kind->star};
}

// The rank holds a grade in its tens and a level in its units. Rank 13 gives the prefix and " +3",
// rank 10 the prefix alone, and rank 3 just " +3"; from 20 on the prefix is gone again.
HeadRun itemRun(uint16_t templateId, uint8_t rank) {
    constexpr int ranksPerGrade = 10;
    const std::optional<ItemKindLooks> kind = itemKindLooks(templateId);
    if (!kind) return {};
    std::string name = format("%s%s", rank / ranksPerGrade == 1 ? "[完美] " : "", kind->name);
    if (rank % ranksPerGrade != 0) name = format("%s +%d", name, rank % ranksPerGrade);
    return {.text = name, .quality = kind->star};
}

/// None for a value of an unknown type, which takes up no marker.
std::optional<HeadRun> runOf(const BroadcastValue& value) {
    switch (value.tag) {
        case BroadcastValue::monster: return monsterRun(value.record.rewardValue, value.record.rewardRank);
        case BroadcastValue::item: return itemRun(value.record.rewardValue, value.record.rewardRank);
        case BroadcastValue::boolean: return HeadRun{value.number == 1 ? "是" : "否", colors::white};
        case BroadcastValue::string: return HeadRun{value.text, colors::white};
    }
    // Plain numbers of the remaining types are printed in decimal; other tags yield no run, and
    // lineOf() then tries the next value for the same marker.
    if (!BroadcastValue::isPlain(value.tag)) return {};
    return HeadRun{format("%lld", value.number), colors::white};
}

// "[r" forces the highlight and "[s" the header's colour, both dropping the quality that the run
// brought; with another marker the run keeps its own looks.
HeadRun marked(HeadRun run, std::string_view marker) {
    if (marker.starts_with("[r")) return {run.text, broadcastHighlight};
    if (marker.starts_with("[s")) return {run.text};
    return run;
}

Zan_HeadMessage congratulation(const std::string& player, std::string deed, HeadRun what) {
    if (what.text.empty()) return {};
    return {{"恭喜"}, {player, broadcastHighlight}, {std::move(deed)}, std::move(what)};
}

}  // namespace

Zan_HeadMessage lineOf(const BroadcastText& broadcast) {
    return plainLine(broadcast.value);
}

Zan_HeadMessage lineOf(const BroadcastNotice& broadcast) {
    return plainLine(getMessageByID(broadcast.value));
}

// "A[r]B" with the string value "X" gives three runs: "A", a highlighted "X", and "B". A marker is
// the bracket and the two characters after it, whatever they are, so a "[" in a notice's text
// cannot stand for itself.
Zan_HeadMessage lineOf(const BroadcastTemplate& broadcast) {
    constexpr size_t markerLength = 3;
    Zan_HeadMessage line;
    auto value = broadcast.values.begin();
    for (std::string_view rest = getMessageByID(broadcast.notice); !rest.empty();) {
        // Without a further bracket find() returns npos, which min() turns into the rest's length:
        // the remaining text becomes one run, the marker is empty, and the loop ends.
        const size_t plain = std::min(rest.find('['), rest.size());
        if (plain > 0) line.push_back({std::string(rest.substr(0, plain))});
        const std::string_view marker = rest.substr(plain, markerLength);
        rest.remove_prefix(plain + marker.size());

        std::optional<HeadRun> parameter;
        while (!marker.empty() && !parameter && value != broadcast.values.end()) parameter = runOf(*value++);
        // A marker for which no value is left vanishes from the line, while the text around it
        // stays.
        if (parameter) line.push_back(marked(*parameter, marker));
    }
    return line;
}

Zan_HeadMessage lineOf(const BroadcastItemFound& broadcast) {
    // Rank 0 gives the bare name, without prefix or level, to which the count is added: three of
    // an item read "name * 3".
    HeadRun item = itemRun(broadcast.item, 0);
    if (item.text.empty()) return {};
    item.text = format("%s * %d", item.text, broadcast.count);
    return {
        {"恭喜 "},          {broadcast.name, broadcastHighlight},
        {"，在冒险"},       {playerData::campaignPlaceName(broadcast.chapter, broadcast.dungeon), placeColor},
        {"中幸运的获得了"}, item};
}

Zan_HeadMessage lineOf(const BroadcastReward&) {
    return {};
}

Zan_HeadMessage lineOf(const BroadcastEvolved& broadcast) {
    return congratulation(broadcast.name, ",将自己的一只精灵成功进化,获得",
                          monsterRun(broadcast.monster, broadcast.rank));
}

Zan_HeadMessage lineOf(const BroadcastRefined& broadcast) {
    return congratulation(broadcast.name, ",成功精炼出", itemRun(broadcast.item, broadcast.rank));
}
