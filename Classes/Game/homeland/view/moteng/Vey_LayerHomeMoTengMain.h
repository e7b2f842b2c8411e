// The Moteng, the vine of the home: seven levels, each first conquered in a fight, then used to produce
// with a monster. The main window, a level's place on it, and the level's details.
#pragma once

#include "Game/homeland/data/HomeMessages.h"
#include "Game/ui/view/RowList.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Vey_NodeHomeMoTengMission;

class Vey_LayerHomeMoTengMain : public Zan_LayerWindow {
public:
    static constexpr int levelCount = 7;

    Vey_LayerHomeMoTengMain();

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;

    std::array<Member<Node>, levelCount> places_;
    std::array<Ref<Vey_NodeHomeMoTengMission>, levelCount> slots_;
};

/// The Moteng record of a level, from 0; null while none has come.
const Vey_HomeCirrusData* motengLevelAt(int position);

class Vey_NodeHomeMoTengMission : public Zan_LayerWindow {
public:
    explicit Vey_NodeHomeMoTengMission(int position);

    void redraw() { onResetWnd(); }

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void onFunctionClick();

    int position_;
    bool open_ = false;
    Member<Sprite> frame_, shape_;
    Member<Node> locked_, unCaptured_, captured_, produce_, produceDone_, detail_, condition_, fightInfo_;
};

class Vey_NodeHomeMotengDetail : public Zan_LayerWindow {
public:
    explicit Vey_NodeHomeMotengDetail(int position);

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void onFightClick();

    int position_;
    bool open_ = false;
    std::array<Member<Node>, 6> recommended_;
    Member<Label> recommendedLevel_, motengLevel_, roleLevel_, fightInfo_;
    Member<Node> condition_, fightPanel_, products_;
    RowList productList_ = RowList::horizontal();
};
