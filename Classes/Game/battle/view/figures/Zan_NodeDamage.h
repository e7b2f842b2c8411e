// The numbers that pop up over a fighter. Each plays its layout once and removes itself.
#pragma once

#include <optional>

#include "Game/ui/view/LayoutBinder.h"

class BattlePopUp : public Node {
public:
    /// Where the number stands on the screen now, as it rises; none when the layout could not be read.
    std::optional<Point> numberPlace() const;

protected:
    virtual void bind(LayoutBinder& layout) { layout.member("number", number_); }
    /// False when the layout cannot be read; the empty node then goes in its first frame.
    bool show(std::string_view file, std::string_view timeline);
    /// Centres a row of pictures on the layout's "number" node: the icon, if any, and one for each character.
    void showNumber(std::string_view text, Color color, std::string_view icon = {});

    Member<Node> number_;
};

/// The change that an ordinary action makes to the hit points.
class Zan_NodeDamage : public BattlePopUp {
public:
    static constexpr std::string_view layoutFile = "ccbfiles/efc_damage.ccbi";
    enum class Bar { life, protection };

    Zan_NodeDamage(Bar bar, int64_t value, bool critical);
};

/// A talent's effect, with a number for the kinds that change hit points or spirit.
class Zan_NodeEfectNature : public BattlePopUp {
public:
    /// `kind` is the action id, and `layout` a file under "ccbfiles/".
    Zan_NodeEfectNature(int kind, int64_t value, std::string_view layout);
};
