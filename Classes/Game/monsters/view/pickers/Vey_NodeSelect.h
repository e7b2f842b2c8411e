// The row of an owned monster or item in a list from which materials are picked. A tap on its button goes to
// the nearest Vey_NodeSelectDelegate among its ancestors.
#pragma once

#include "Game/items/data/Vey_NodeSelectDelegate.h"
#include "Game/ui/view/StarRow.h"
#include "Game/ui/view/Zan_LayerWindow.h"

/// 580x124 like every list row, with its origin at the bottom left.
class Vey_NodeSelect : public Zan_LayerWindow {
public:
    enum class Icon { plain, bag };
    /// Whether the guide may point at a monster row's button.
    enum class Guide { no, yes };

    /// The tag of the row's one button.
    static constexpr int buttonTag = 1;

    /// Null for an unknown kind.
    static Ref<Vey_NodeSelect> create(ComposeKind kind, uint64_t uid, Icon icon = Icon::plain,
                                      Guide guide = Guide::no);
    /// Zero for an unknown kind.
    static Size getUintSize(ComposeKind kind);

    uint64_t getSelectUID() const { return uid_; }
    ComposeKind getType() const { return kind_; }
    Size getNodeSize() const { return getContentSize(); }
    /// Whether it already sits in one of its owner's input slots.
    bool getIsInputed() const { return isInputed_; }
    void setIsInputed(bool inputed) { isInputed_ = inputed; }

    /// Titled "选择" at first.
    Button* getButton() const;
    void setStar(int count) { stars_.show(count); }
    void setButtonVisable(bool visible);
    void setButtonVisableByTag(bool visible, int tag);
    void setButtonEnableByTag(bool enabled, int tag);
    // For a layout that has menus beside its buttons.
    void setMenuVisable(bool visible);
    void setMenuVisableByTag(bool visible, int tag);
    void setMenuText(std::string_view text);

protected:
    Vey_NodeSelect(ComposeKind kind, uint64_t uid, Icon icon) : uid_(uid), kind_(kind), icon_(icon) {}

    void bind(LayoutBinder& layout) override;
    void showHeading(std::string_view name, int star, const Ref<Node>& icon);
    void tellDelegate();
    bool usesBagIcon() const { return icon_ == Icon::bag; }

    Member<Label> name_;

private:
    Member<Button> button_;
    Member<Node> iconHolder_;
    Member<Label> menuText_;
    Member<Node> menus_;
    Member<Node> buttons_;
    StarRow stars_;
    uint64_t uid_;
    ComposeKind kind_;
    Icon icon_;
    bool isInputed_ = false;
};

class Vey_NodeMonsterSelect : public Vey_NodeSelect {
public:
    Vey_NodeMonsterSelect(uint64_t uid, Icon icon, Guide guide);

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void onButton1Clicked();

    Member<Label> attack_;
    Member<Label> hp_;
};

class Vey_NodeItemsSelect : public Vey_NodeSelect {
public:
    Vey_NodeItemsSelect(uint64_t uid, Icon icon);

private:
    struct AttrPair {
        Member<Sprite> icon;
        Member<Label> value;

        void setVisible(bool visible);
    };

    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;

    std::array<AttrPair, 4> attributes_;
};
