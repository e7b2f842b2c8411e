// The record book of a homestead: what friends did on it, newest first, a line of rich text each. The rule
// page of the homestead stands beside it.
#pragma once

#include "Game/homeland/data/Vey_HomeSteadData.h"
#include "Game/player/view/Vey_FunctionMainWnd.h"
#include "Game/ui/view/RowList.h"
#include "Game/ui/view/Widget.h"

class Vey_HomeLandInterface;

class Vey_LayerHomeLandRecord : public Vey_FunctionMainWnd {
public:
    /// The own book follows the entrance's entries as they come; a friend's is the copy given.
    Vey_LayerHomeLandRecord(Vey_HomeLandInterface& homeland, std::vector<Vey_HomeSteadLog> friendLogs);
    explicit Vey_LayerHomeLandRecord(Vey_HomeLandInterface& homeland);

    /// Oldest first; rows show them from the end.
    static void sortByTime(std::vector<Vey_HomeSteadLog>& logs);

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;

    Vey_HomeLandInterface& homeland_;
    std::optional<std::vector<Vey_HomeSteadLog>> friendLogs_;
    RowList list_;
    Member<Node> container_;
};

class Vey_NodeLogInformation : public Widget {
public:
    explicit Vey_NodeLogInformation(const Vey_HomeSteadLog& log);
    static Size getNodeSize();

private:
    void bind(LayoutBinder& layout) override;

    Member<Node> attach_;
};

class Vey_LayerHomeLandRule : public Zan_LayerWindow {
public:
    Vey_LayerHomeLandRule();

private:
    void bind(LayoutBinder& layout) override;
};
