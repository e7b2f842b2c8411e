// An item's or a currency's square icon: its picture in the frame of its star, with its level, rank, count
// and name. It is filled once and does not follow the item.
#pragma once

#include "Game/ui/view/IconBadge.h"
#include "Game/ui/view/Widget.h"

struct ItemData;
struct ItemTemplete;

/// 104x104, and its position is its middle. The name hangs below the icon, 120 wide and 28 high; it is hidden
/// at first unless a factory says otherwise. No factory answers null: an unknown item gives an empty frame.
/// A bare picture and frame are dressed by NSGameHelper::setItemIconDetailByTid.
class Zan_NodeItem : public Widget {
public:
    enum class Name { hidden, shown };
    enum class Tap { ignored, opensDetail };

    // Owned items. A tap opens the details only after setIsClick(true).

    /// Uid 0 gives an empty slot.
    static Ref<Zan_NodeItem> create(uint64_t uid);
    /// Also for another player's item. It has no name.
    static Ref<Zan_NodeItem> create(const ItemData& item);

    // Kinds. A tap opens the details until setCanClick(false).

    static Ref<Zan_NodeItem> create(uint16_t typeId);
    /// Shows its name, as "name*count".
    static Ref<Zan_NodeItem> create2(uint16_t typeId, uint32_t count);
    /// A cost. Shows its name, and "have/need" in red, or "need/need" in green once there is enough.
    static Ref<Zan_NodeItem> create(uint16_t typeId, uint64_t need, uint64_t have, Tap tap);

    // These ignore taps.

    /// A reward, named "name*count". A rank or level of 0 is not shown.
    static Ref<Zan_NodeItem> create(uint16_t typeId, uint32_t count, int rank, int level);
    /// With "x3" in its corner, unless the count is 0.
    static Ref<Zan_NodeItem> create(uint16_t typeId, uint32_t count, Name name);
    /// A reward too small for its name: the amount stands in its corner, as the reward's name would write
    /// it ("x1050", "x240万").
    static Ref<Zan_NodeItem> createReward(uint16_t typeId, uint32_t count);
    /// Any picture in the frame of a star.
    static Ref<Zan_NodeItem> create(std::string_view picture, int star);

    /// An empty frame.
    explicit Zan_NodeItem(std::string_view layout);

    /// The owned item's uid; 0 for a kind.
    uint64_t getItemId() const { return uid_; }
    void setItemId(uint64_t uid) { uid_ = uid; }
    /// The template's id.
    uint16_t getItemType() const { return typeId_; }
    void setItemType(uint16_t typeId) { typeId_ = typeId; }
    bool getCanClick() const { return canClick_; }
    void setCanClick(bool opensDetail) { canClick_ = opensDetail; }
    bool getIsClick() const { return isClick_; }
    void setIsClick(bool opensDetail) { isClick_ = opensDetail; }
    /// Whether the icon takes touches at all. It never keeps them from what lies beneath.
    void setTouch(bool enabled);

    /// Shows the number in the corner.
    void setNum(int64_t count);
    void setNameVisible(bool visible);
    void setFlage(bool nameVisible) { setNameVisible(nameVisible); }
    const std::string& getItemlevel() const { return level_.text->getText(); }
    /// An empty text changes nothing.
    void setItemlevel(std::string_view text);
    /// The room that a list keeps for the icon and its name: 120x136.
    Size getNodeSize() const;
    /// Always dark grey; the star's colour comes from NSGameHelper::setColorByStar.
    static Color getNodeColor();

    void onIconClick();

private:
    void bind(LayoutBinder& layout) override;
    /// Null without such a template.
    const ItemTemplete* showKind(uint16_t typeId);
    void showOwned(const ItemData& item);
    void showCount(std::string_view text);

    Member<Sprite> picture_;
    Member<Sprite> frame_;
    Member<Node> pieceMark_;
    Member<Label> name_;
    Member<Label> count_;
    Member<Label> need_;
    Member<Menu> menu_;
    Member<Node> size_;
    IconBadge level_;
    IconBadge rank_;
    uint64_t uid_ = 0;
    uint16_t typeId_ = 0;
    bool opensByType_ = false;
    bool canClick_ = true;
    bool isClick_ = false;
};
