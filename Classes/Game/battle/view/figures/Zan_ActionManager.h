// Shows the actions of one figure: its timelines, effects, sounds and numbers, and the marks of stun, rage
// and lasting effects, which lie in the figure's slot.
#pragma once

#include <map>

#include "Common/Engine.h"
#include "Game/battle/data/FighterState.h"
#include "Game/battle/data/Zan_ActionData.h"
#include "engine/layout/Layout.h"
#include "engine/nodes/Sprite.h"

template <class T>
class Member;
class BattlePopUp;
class Vey_LayerFightScene;
class Zan_NodeCommonShow;

/// A cut-in's layout, read before it is due, and its cover.
struct ReadyCutIn {
    engine::Layout layout;
    Ref<Sprite> cover;
};
/// By layout name.
using ReadyCutIns = std::multimap<std::string, ReadyCutIn, std::less<>>;

class Zan_ActionManager {
public:
    // Tags of what it adds to the scene.
    static constexpr int effectTag = 1000;
    static constexpr int cutInTag = 2000;

    Zan_ActionManager(Zan_NodeCommonShow& figure, Vey_LayerFightScene& scene)
        : figure_(figure), scene_(scene) {}

    /// Reads once whatever the actions will show, so that no frame of the battle waits for storage. The
    /// pictures stay loaded while the answer is kept.
    static std::vector<Ref<Node>> preload(const std::vector<p_action>& actions);
    /// A cut-in holds the whole battle in the frame in which it starts, so its layout is read while the
    /// fight loads rather than in that frame: one for each action that may show it, up to a bound.
    static ReadyCutIns readCutIns(const std::vector<p_action>& actions, Node& owner);

    /// Plays the action, or by chance its cut-in, and then answers true. A cut-in changes nothing.
    bool playKillTheAnimation(const p_action& step);
    /// Shows an action that the figure's state has already taken.
    void goPlay(const p_action& step, const ActionResult& result);

    /// Applies the action unseen.
    void skip(const p_action& step);
    /// Shows where the skipped actions have led: the bars, and the last death or revival.
    void finishSkipping();

    void showRage();
    /// The stun, the rage and every lasting effect.
    void removeMarks();
    void removeGrave();

private:
    struct Flight {
        Point from;
        Point to;
    };

    bool startCutIn(const ActionCutIn& cutIn);
    void perform(const p_action& step, const ActionResult& result);
    void actionTalent(const p_action& step, const Zan_Action& action);
    void AttackactionOver(const p_action& step, const Zan_Action* action, bool dying = false);
    std::vector<Flight> flightsOf(const p_action& step, EffectPlacement placement) const;
    void effect(const p_action& step, const ActionEffect& row, Flight flight, bool dying);
    void showNumbers(const p_action& step);
    void popUp(const Ref<BattlePopUp>& node, Point world);

    /// Binds the layout's "number" node too when asked.
    engine::Layout readEffect(const std::string& name, Ref<Sprite>& cover, Member<Node>* number = nullptr);
    /// A ready one if the scene has it, else one read now.
    engine::Layout takeCutIn(const std::string& name, Ref<Sprite>& cover);
    void spotlight(Sprite& cover);
    void addMark(const std::string& name, int tag);
    void removeMark(int tag);
    Point placeOf(const Node& figure) const;
    float scale() const;
    int graveTag() const;
    bool isSceneCrowded() const;

    Zan_NodeCommonShow& figure_;
    Vey_LayerFightScene& scene_;
    std::optional<std::pair<p_action, ActionResult>> skippedFate_;
};
