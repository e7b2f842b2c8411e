// The icon of one enchant type: a mark on cards and items, or one of eight choices of which one is lit.
#pragma once

#include "Game/ui/view/Widget.h"

/// What the window around the choices hears.
class EnchantIconListener {
public:
    /// Called with true just before an icon that the player tapped lights up.
    virtual void setIsClickEnchantIcon(bool clicked) = 0;

protected:
    ~EnchantIconListener() = default;
};

/// 56x56, and its position is its middle. The light reaches 14 points further.
class Vey_NodeEnchantIcon : public Widget {
public:
    /// Posted by an icon as it lights up, with its type in decimal.
    static constexpr std::string_view selectionChanged = "ENCHANT_CHANGE_SELECT";

    enum class Use { mark, choice };

    Vey_NodeEnchantIcon(int type, Use use);

    bool getIsCanClick() const;
    void setIsCanClick(bool clickable);
    bool isSelected() const;
    /// Lighting an icon puts out every other.
    void setSelected(bool selected);
    /// Lit exactly when the type is its own, without telling the others.
    void checkIsSelct(int selectedType);

    void onEnter() override;
    void onExit() override;

private:
    void bind(LayoutBinder& layout) override;
    void onSelectClick();
    void followSelection();
    void onReciveMessage(std::string_view selectedType);

    Member<Node> light_;
    Member<MenuItem> icon_;
    Member<Menu> menu_;
    int type_;
};
