// The fights of the union war as lines of a report, each with its replay: the war's report, told from the
// own union's side, and one fighter's record, told from his.
#pragma once

#include "Game/ui/view/RowList.h"
#include "Game/ui/view/Zan_LayerWindow.h"
#include "Game/union/data/UnionWarRecords.h"

/// What the two kinds of report line differ in.
struct ReportLineKind {
    std::string_view layout;
    std::string_view replaySelector;
    /// Whether the fight is told as the subject's attack.
    bool (*isSubjectsAttack)(const Zan_UnionFighteRecord& record);
    bool waitsBeforeReplay = false;
};

/// One line of a report.
class ReportLine : public Zan_LayerWindow {
public:
    Size getNodeSize() const { return size_->getContentSize(); }
    void setData(const Zan_UnionFighteRecord& record);
    void onReplay();

protected:
    explicit ReportLine(const ReportLineKind& kind);

private:
    void bind(LayoutBinder& layout) override;

    const ReportLineKind& kind_;
    Zan_UnionFighteRecord record_;
    Member<Node> size_, content_;
};

/// A line of the war report, told from the own union's side.
class Zan_NodeUnionReportUnite : public ReportLine {
public:
    Zan_NodeUnionReportUnite();
};

/// A line of the fighter's record, told from the fighter's side.
class Zan_NodeUnionFightDetailUnite : public ReportLine {
public:
    Zan_NodeUnionFightDetailUnite();
};

class Zan_LayerUnionWarReport : public Zan_LayerWindow {
public:
    explicit Zan_LayerUnionWarReport(std::vector<Zan_UnionFighteRecord> records);

    int getCount() const { return list_.getCount(); }

private:
    void bind(LayoutBinder& layout) override;
    void onEnter() override;
    void onResetWnd() override;
    void close();

    std::vector<Zan_UnionFighteRecord> records_;
    /// Whether the report put the union's bar away, which the war window, unlike the map, leaves in sight.
    bool hidBar_ = false;
    bool entered_ = false;
    RowList list_;
    Member<Node> listSize_;
};
