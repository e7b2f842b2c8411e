// The replays of the arena's top fights: a list of report boxes, each with its story, its day and a replay
// button that the window around it answers.
#pragma once

#include "Game/pvp/data/ArenaMessages.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Zan_NodeReportBox;

/// What a window that holds report boxes does for their buttons.
struct Zan_ReportBoxDelegate {
    virtual ~Zan_ReportBoxDelegate() = default;
    virtual void onBeatBackClicked(Zan_NodeReportBox& box) = 0;
    virtual void onReplayClicked(Zan_NodeReportBox& box) = 0;
};

class Zan_NodeReportBox : public Zan_LayerWindow {
public:
    static Ref<Zan_NodeReportBox> create() { return make<Zan_NodeReportBox>(); }
    Zan_NodeReportBox();

    uint64_t getReportUid() const { return info_.replayID; }
    uint32_t getTime() const { return time_; }
    const p_pvp_replay_info& getReportInfo() const { return info_; }
    void setReportInfo(const p_pvp_replay_info& info);
    void setTime(uint32_t time);
    void setTimeLable(std::string_view text);
    void setRichBoxString(std::string_view text);
    void visableBeatBackMenu(bool visible);
    bool isVisableBeatBackMenu() const;
    void visableReplayMenu(bool visible);
    bool isVisableReplayMenu() const;
    /// False when the layout has no size node.
    bool getNodeSize(Size& size) const;

private:
    void bind(LayoutBinder& layout) override;
    Zan_ReportBoxDelegate* delegate() const;

    p_pvp_replay_info info_;
    uint32_t time_ = 0;
    Member<Node> beatBack_, replay_, textHolder_, size_;
    Member<Label> day_;
};

class Zan_LyaerReportTop8 : public Zan_LayerWindow {
public:
    static constexpr size_t mostReplays = 10;

    static Ref<Zan_LyaerReportTop8> create() { return make<Zan_LyaerReportTop8>(); }
    Zan_LyaerReportTop8();

    void setData(const std::vector<p_pvp_replay_info>& replays);
    void setScrollSize(Size size);
    size_t getCount() const { return boxes_.size(); }

private:
    void bind(LayoutBinder& layout) override;
    void initScrollView(size_t count);

    std::vector<Ref<Zan_NodeReportBox>> boxes_;
    Ref<ScrollView> view_;
    Ref<Node> container_;
    Member<Node> holder_;
};

/// The story of a top fight, with the names put in as plain text.
std::string topFightText(const p_pvp_replay_info& info);
