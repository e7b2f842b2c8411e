// The rows and the list of the events' top lists. The hunt's, the turn table's and the fire cracker's rows
// show the value that ranks them under the name that their event gives it; the temple prayers' row shows it
// as a count of prayers. Otherwise they are one row.
#pragma once

#include "Game/events/data/TreasureRecords.h"
#include "Game/rewards/view/ranks/Vey_CommonRankLayer.h"

/// What a row of a top list shows.
struct TopTenEntry {
    uint16_t rank = 0;
    uint32_t mark = 0;
    std::string name;
    Zan_RewardData reward;
};

class TopTenRow : public Zan_LayerWindow {
public:
    /// Of the "cellSize" node; none when the layout lacks it.
    Size getNodeSize() const;
    void setEntry(const TopTenEntry& entry);

protected:
    enum class Value { explore, prayers };

    explicit TopTenRow(Value value);
    void setValueName(std::string_view name);

private:
    static constexpr size_t rewardSlots = 3;

    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void showPlace(uint16_t rank);
    void showRewards(const Zan_RewardData& reward);

    std::array<Member<Sprite>, 3> crowns_;
    std::array<Member<Node>, 4> backs_;
    Member<Label> numText_, exploreNum_, exploreText_, prayTime_, roleName_, roleRank_;
    Member<Node> reward_, roleInfo_, cellSize_;
    std::array<Member<Node>, rewardSlots> rewardNodes_;
    std::optional<TopTenEntry> entry_;
    Value value_;
};

class Zan_NodeKingHouseRankUint : public TopTenRow {
public:
    /// The names of the value that ranks a row, as the event's own window calls it.
    static constexpr std::string_view exploreValue = "探宝值", luck = "幸运值", setOffs = "已放";

    /// Without an entry, the row shows nothing: the lists measure one so.
    explicit Zan_NodeKingHouseRankUint(const p_treaHouse_ranker* entry = nullptr,
                                       std::string_view valueName = exploreValue);

    void setRankInfo(const p_treaHouse_ranker* entry);
};

/// The top list of the hunt or of the turn table: up to twenty rows.
class Zan_LayerKingHouseRankList : public Vey_CommonRankLayer {
public:
    enum class Source { kingTreasure, turnTable };

    static Ref<Zan_LayerKingHouseRankList> create() {
        return make<Zan_LayerKingHouseRankList>(Source::kingTreasure);
    }
    static Ref<Zan_LayerKingHouseRankList> create2() {
        return make<Zan_LayerKingHouseRankList>(Source::turnTable);
    }

    explicit Zan_LayerKingHouseRankList(Source source);

protected:
    /// For a list of other rows.
    Zan_LayerKingHouseRankList(size_t rowCount, RowList::MakeRow makeRow);
};
