// A monster's square icon: its face in the frame of its star, with its level, its rank and, on request, its
// name. It is filled once and does not follow the monster.
#pragma once

#include "Game/ui/view/IconBadge.h"
#include "Game/ui/view/Widget.h"

struct GerTemplete;

/// 104x104, and its position is its middle. The name is hidden at first; it hangs below the icon, 120 wide
/// and 28 high. A tap opens the details only after both setMenuTouch(true) and setIsClick(true).
/// A bare picture and frame are dressed by NSGameHelper::setMonsterIconDetailByTid.
class Zan_NodeGer : public Widget {
public:
    enum class Style {
        /// "name*count".
        counted,
        /// The plain name, and on the icon the player's spare monsters of the kind against the count.
        material,
    };

    // Each answers null for a monster or a kind that does not exist. Level 0 shows no level.

    static Ref<Zan_NodeGer> create(uint64_t uid);
    static Ref<Zan_NodeGer> create(uint16_t typeId, int level, int rank);
    /// Named "name*count" in the colour of its star.
    static Ref<Zan_NodeGer> createwithname(uint16_t typeId, uint32_t count, int level, int rank);
    static Ref<Zan_NodeGer> createwithname2(uint16_t typeId, uint32_t count, int level, int rank,
                                            Style style);

    Zan_NodeGer(std::string_view layout, const GerTemplete& kind, int level, int rank);

    void setNameVisible(bool visible);
    void setFlage(bool nameVisible) { setNameVisible(nameVisible); }
    void setLevel(bool visible) { level_.setVisible(visible); }
    void setRank(bool visible) { rank_.setVisible(visible); }
    void setMenuTouch(bool enabled);
    bool getIsClick() const { return isClick_; }
    void setIsClick(bool opensDetail) { isClick_ = opensDetail; }

    /// The owned monster's id; 0 for a kind.
    uint64_t getData() const { return uid_; }
    /// The room that a list keeps for the icon and its name: 120x136.
    Size getNodeSize() const;

    void onIconClick();

private:
    static Ref<Zan_NodeGer> ofKind(std::string_view layout, uint16_t typeId, int level, int rank);

    void bind(LayoutBinder& layout) override;
    void addCountToName(uint32_t count);
    void showSpares(uint32_t needed);

    Member<Sprite> face_;
    Member<Sprite> frame_;
    Member<Label> name_;
    Member<Label> spares_;
    Member<Menu> menu_;
    Member<Node> size_;
    IconBadge level_;
    IconBadge rank_;
    uint64_t uid_ = 0;
    uint16_t typeId_;
    bool isClick_ = false;
};
