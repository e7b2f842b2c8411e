// The icons of the bag's grids and of the pickers. Selecting one tells the whole game and deselects the
// others; a plain one only shows its item or monster.
#pragma once

#include "Game/items/view/rows/EquipRankMarks.h"
#include "Game/ui/view/Widget.h"

struct ItemData;
struct ItemTemplete;
struct Vey_ComposeTemplate;

/// A cell of `cellSize` around an icon of 104 points, and its position is its middle.
class Vey_BagNodeIcon : public Widget {
public:
    /// Posted by an icon as it is selected, with its value in decimal.
    static constexpr std::string_view selectionChanged = "PACKET_CHANGE_SELECT";
    /// The value in such a notification.
    static uint64_t selectedValue(std::string_view payload);
    static constexpr Size cellSize{116, 116};

    enum class Use {
        /// Can be selected, and shows once that its item is new.
        grid,
        /// Can be selected, and has no new mark.
        enchantGrid,
        plain,
    };

    uint64_t getUID() const { return uid_; }
    void setUID(uint64_t uid) { uid_ = uid; }
    bool isSelected() const { return selectionMark_->isVisible(); }
    void setSelected(bool selected);
    /// Marked exactly when the value is its own, without telling the others.
    void checkIsSelct(uint64_t selected);
    void setHeadFrame(bool visible);
    Size getIconSize() const;

    virtual void onIconClick();
    void onEnter() override;
    void onExit() override;

protected:
    Vey_BagNodeIcon(uint64_t uid, Use use) : use_(use), uid_(uid) {}

    void bind(LayoutBinder& layout) override;
    /// What it posts, and knows itself by.
    virtual uint64_t value() const { return uid_; }
    void showKind(const ItemTemplete* kind);
    void showNewMark(bool isNew);
    /// Also takes the item's new flag, unless the icon is plain.
    void showItem(const ItemData& item);
    static void playHint(Node& holder, std::string_view timeline);

    const Use use_;
    Member<Sprite> picture_, frame_;

private:
    void followSelection();
    void onReciveMessage(std::string_view payload) { checkIsSelct(selectedValue(payload)); }

    Member<Node> selectionMark_, newMark_;
    uint64_t uid_;
};

class Vey_BagEquipIcon : public Vey_BagNodeIcon {
public:
    enum class WornMark { shown, hidden };

    Vey_BagEquipIcon(const ItemData& item, Use use, WornMark wornMark = WornMark::shown);
    /// A kind, for the exchange. Its value is its tag.
    explicit Vey_BagEquipIcon(uint16_t typeId);

    uint16_t getTypeID() const { return typeId_; }
    /// Null once the item is gone.
    const ItemData* getItemData() const;
    bool getIsUsedExchangeEquip() const { return isKind_; }
    bool getIsUsedEnchant() const { return use_ == Use::enchantGrid; }
    /// Whether a tap that selects nothing opens the details.
    bool getCanClickDetail() const { return opensDetail_; }
    void setCanClickDetail(bool opens) { opensDetail_ = opens; }
    Label* getLevelTTF() const;
    /// An empty text changes nothing.
    void setItemlevel(std::string_view text);

    void onIconClick() override;

private:
    void bind(LayoutBinder& layout) override;
    uint64_t value() const override { return isKind_ ? static_cast<uint64_t>(getTag()) : getUID(); }

    Member<Node> levelBadge_, wornMark_;
    Member<Label> level_;
    EquipRankMarks rank_;
    uint16_t typeId_;
    bool isKind_ = false;
    bool opensDetail_ = false;
};

class Vey_BagItemIcon : public Vey_BagNodeIcon {
public:
    Vey_BagItemIcon(const ItemData& item, Use use);

    /// Whether the player has all that the formula takes to spare.
    static bool checkMaterial(const Vey_ComposeTemplate& formula);

private:
    void bind(LayoutBinder& layout) override;
    static bool canBeComposed(const ItemData& item);

    Member<Node> countBadge_, composeHint_;
    Member<Label> count_;
};
