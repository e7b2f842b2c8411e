// The row of every list of owned monsters: one monster, and the buttons that go with the kind of list. What
// the buttons need of the windows around the row is in GerRowHosts.h.
#pragma once

#include "Game/ui/view/StarRow.h"
#include "Game/ui/view/Zan_LayerWindow.h"

struct GerData;

/// The kind of list. Any other value shows no button.
enum class GerRowType {
    growth = 0,
    standUp = 1,
    levelUpTarget = 2,
    rankUpTarget = 3,
    rankUpMaterial = 4,
    food = 5,
    sale = 6,
    standUpOrUnload = 7,
    mirror = 8,
    megaMaterial = 9,
};

/// Its origin is at the bottom left. It is filled once, and is blank for a monster that is gone.
class Zan_NodeGerUnit : public Zan_LayerWindow {
public:
    enum class Icon { plain, bag };

    /// With the line-up flag taken from the team.
    static Ref<Zan_NodeGerUnit> create(uint64_t uid, GerRowType type, Icon icon = Icon::plain);
    static constexpr Size getCellSize() { return {580, 124}; }

    /// The flag says that the monster is in the line-up or a partner; in the mirror's list, that it may be
    /// chosen. No button shows before setUnitType.
    Zan_NodeGerUnit(uint64_t uid, bool lineUpFlag, Icon icon = Icon::plain);

    void setUnitType(GerRowType type);
    /// Whether a tap on the head opens the details.
    void setIsHeadCanClick(bool opensDetail) { isHeadCanClick_ = opensDetail; }
    /// Toggles the tick, and answers whether it now shows.
    bool changeSel();
    /// Whether it lacks the mark of the line-up.
    bool isCanClick() const { return !inBattleMark_->isVisible(); }
    uint64_t getData() const { return uid_; }

private:
    void bind(LayoutBinder& layout) override;
    void bindButtons(LayoutBinder& layout);
    void showMonster(const GerData& monster, Icon icon);
    /// Null once it is gone.
    const GerData* findMonster() const;

    void onGerClick();
    void onUpdateClick();
    void onEnhanceClick();
    void onChangeClick();
    void onDownClick();
    void onChooseNoneClick();
    virtual void onChooseMegaClick() { onChooseNoneClick(); }
    void onChooseClick();
    void handOver(Zan_LayerWindow* opener) const;

    Member<Node> contents_, iconHolder_, inBattleMark_, partnerMark_, saleTick_, tick_, tutorialAnchor_;
    Member<Label> name_, attack_, hp_;
    Member<Sprite> kingdom_;
    Member<Node> growth_, sale_, standUp_, unload_, chooseSeveral_, chooseMega_, choose_;
    StarRow stars_;
    uint64_t uid_;
    GerRowType type_ = GerRowType::growth;
    bool lineUpFlag_;
    bool isHeadCanClick_ = true;
};
