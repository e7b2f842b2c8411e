// A building of the home hub: its picture at its level, the level's digits, and a warning mark on the own
// home when it needs the player. The gold factory, the Moteng and the task hall are one widget, each with a
// description of what differs.
#pragma once

#include "Game/homeland/data/HomeTables.h"
#include "Game/ui/view/Zan_LayerWindow.h"

struct HomeBuildingDescription {
    /// In a stage's list, from 1.
    int building;
    /// Whether the building keeps the level it shows, to notice a raise later.
    bool keepsLastLevel;
    /// Whether the warning mark goes into "m_pNodeTip" rather than onto the entry itself.
    bool warnsInTip;
    /// Whether the own home's building needs the player.
    bool (*needsPlayer)();
    /// The building is tapped on the home of that role id (0 for the own).
    void (*onTap)(uint32_t roleID);
};

class HomeBuildingEntry : public Zan_LayerWindow {
public:
    /// Shows the new level, and the next picture when the level row has another.
    void refreshLevelUp();

protected:
    HomeBuildingEntry(const HomeBuildingDescription& description, uint32_t roleID);

    void bind(LayoutBinder& layout) override;
    void onExit() override;
    virtual void onFunctionClick() { description_.onTap(roleID_); }

    /// Null for a stage or building that the tables lack.
    const Vey_HomeLandFunctionData* building() const;
    bool isOwnHome() const { return roleID_ == 0; }

    uint32_t roleID_;

private:
    void showBuilding();
    void showLevel(int level);

    const HomeBuildingDescription& description_;
    Member<Node> changeImage_, levelUp_, tip_, fight_, task_;
    Member<Label> level_;
    Member<Sprite> tens_, units_;
    Ref<Timelines> timelines_;
    std::string shownFile_;
};

/// Leads to the homestead field, the own one or the visited friend's.
class Vey_NodeHomeGoldFactoryEntry : public HomeBuildingEntry {
public:
    explicit Vey_NodeHomeGoldFactoryEntry(uint32_t roleID);
};

/// Leads to the task hall; a friend's cannot be entered.
class Vey_NodeHomeTaskEntry : public HomeBuildingEntry {
public:
    explicit Vey_NodeHomeTaskEntry(uint32_t roleID);
};

/// Leads to the Moteng once its levels have come; a friend's cannot be entered.
class Vey_NodeHomeMoTengEntry : public HomeBuildingEntry {
public:
    explicit Vey_NodeHomeMoTengEntry(uint32_t roleID);

private:
    void onFunctionClick() override;
};

/// A mine beside the factory. The hub leaves its place empty.
class Vey_NodeHomeLandMineEntry : public Zan_LayerWindow {
public:
    Vey_NodeHomeLandMineEntry();
};
