// A scene of its own that shows another trainer's team beside the player's: a column of member cards each.
#pragma once

#include <functional>
#include <optional>

#include "Game/player/data/Zan_DataTeamCompare.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Zan_SceneTeamCompare : public Zan_LayerWindow {
public:
    /// `team3v3` has the shown trainer's cards ask for his 3v3 team.
    Zan_SceneTeamCompare(Zan_DataTeamCompare shown, bool team3v3);
    static Ref<Scene> scene(Zan_DataTeamCompare shown, bool team3v3);

    const Zan_DataTeamCompare& getData() const { return shown_; }

protected:
    using MakeCard = std::function<Ref<Node>(const Vey_GerView& monster, uint32_t roleID)>;
    /// The two families differ in their cards, and in whether the own column is the line-up kept here or
    /// the one that the server reports.
    struct Columns {
        MakeCard shownCard;
        MakeCard ownCard;
        std::optional<Zan_DataTeamCompare> own;
    };
    Zan_SceneTeamCompare(Zan_DataTeamCompare shown, Columns columns);

private:
    void bind(LayoutBinder& layout) override;
    void showColumns(const Columns& columns);
    void onBackClicked();

    Zan_DataTeamCompare shown_;
    bool leaving_ = false;
    Member<Label> enemyName_, enemyLevel_, enemyPower_, ownName_, ownLevel_, ownPower_;
    Member<Node> enemyColumn_, ownColumn_;
};

/// The world king's comparison, whose cards ask through the world king. With the own record, the own column
/// is the team that the server holds for the battlefield.
class Vey_SceneTeamCompare : public Zan_SceneTeamCompare {
public:
    explicit Vey_SceneTeamCompare(Zan_DataTeamCompare shown);
    Vey_SceneTeamCompare(Zan_DataTeamCompare shown, Zan_DataTeamCompare own);
    static Ref<Scene> scene(Zan_DataTeamCompare shown);
    static Ref<Scene> scene(Zan_DataTeamCompare shown, Zan_DataTeamCompare own);

    /// Null when the own column is the local line-up.
    const Zan_DataTeamCompare* getDataSefCp() const { return own_ ? &*own_ : nullptr; }

private:
    std::optional<Zan_DataTeamCompare> own_;
};
