// The cells of the world king's battlefield: a fighter of the fighters page, the rows of the two rankings
// and a record row.
#pragma once

#include <variant>

#include "Game/pvp/worldking/data/WorldKingMessages.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Vey_WorldKingInterface;

/// An opponent to attack, or one of a group's top five to compare with.
class Vey_NodeWorldKingFighter : public Zan_LayerWindow {
public:
    explicit Vey_NodeWorldKingFighter(Vey_WorldKingInterface& source);

    void setNewData(const Vey_WorldKingFighter& fighter);
    /// Enabled cells attack; the others compare line-ups.
    bool getEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    const std::optional<Vey_WorldKingFighter>& getFighter() const { return fighter_; }
    void tick(float seconds) override;

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    bool isSelf() const;
    void onFightClick();
    /// The attack.
    void buyFightTimes(const Vey_WorldKingFighter& fighter);

    Weak<Vey_WorldKingInterface> source_;
    std::optional<Vey_WorldKingFighter> fighter_;
    bool enabled_ = true;
    Member<Sprite> head_, streakMark_;
    Member<ProgressTimer> strength_;
    Member<Label> name_, rank_, streak_, title_, power_, level_, countdown_;
    Member<Node> otherEffect_, cd_, selfEffect_;
};

/// A row of either ranking. They differ in their layout, the name of its size node, and what follows the
/// player's place, name, level, power and head: the kills, or the streak with its title and reward.
class WorldKingRankRow : public Zan_LayerWindow {
public:
    bool getEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    Size getSize() const;

protected:
    /// The row's own record, or null for a row made only to be measured.
    void setPlayer(const WorldKingPlayer* player);
    void bindPlayer(LayoutBinder& layout, std::string_view sizeName);
    void showPlayer();

private:
    void onCompareClick();

    const WorldKingPlayer* player_ = nullptr;
    bool enabled_ = false;
    Member<Node> size_;
    Member<Sprite> head_;
    Member<Label> rank_, power_, level_, name_;
};

class Vey_NodeWorldKingKill : public WorldKingRankRow {
public:
    explicit Vey_NodeWorldKingKill(std::optional<Vey_WorldKingFighter2> record = {});

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;

    std::optional<Vey_WorldKingFighter2> record_;
    Member<Label> kills_;
};

class Vey_NodeWorldKingMultiKill : public WorldKingRankRow {
public:
    explicit Vey_NodeWorldKingMultiKill(std::optional<Vey_WorldKingFighter3> record = {});

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;

    std::optional<Vey_WorldKingFighter3> record_;
    Member<Label> streak_, title_, rewardCoins_, stopCoins_;
    Member<Node> running_, broken_, reward_, stopReward_;
};

/// A record: its text, the time of the fight, and its replay.
class Vey_NodeWorldKingRecord : public Zan_LayerWindow {
public:
    using Record = std::variant<std::monostate, Vey_WorldKingRecordData, Vey_WorldKingRecord2Data>;

    explicit Vey_NodeWorldKingRecord(Record record = {});

    void setData(Record record);
    Size getSize() const;
    const std::string& getText() const { return text_; }

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override { setReportInfo(); }
    void setReportInfo();
    void setRichBoxString(const std::string& text);
    void setTime(uint32_t time);
    void OnReplayClick();

    Record record_;
    std::string text_;
    Member<Node> size_, boxPosition_;
    Member<Label> title_, time_;
};
