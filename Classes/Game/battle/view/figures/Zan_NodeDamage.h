// The numbers that pop up over a fighter. Each plays its layout once and removes itself.
#pragma once

#include <optional>
#include <vector>

#include "Game/ui/view/LayoutBinder.h"

/// A pop-up's layout read before the pop-up is made, with its "number" node. Its timelines wait until it is
/// shown.
struct ReadyPopUp {
    engine::Layout layout;
    Member<Node> number;
};

class BattlePopUp : public Node {
public:
    /// Where the number stands on the screen now, as it rises; none when the layout could not be read.
    std::optional<Point> numberPlace() const;
    /// What the number and the words that rise with it cover on the screen at their full size, around where
    /// the number stands now; none when the layout could not be read or shows neither.
    std::optional<Rect> area() const;
    /// What they will cover from where they stand now to the top of their rise, at their largest: the most
    /// that they take of the screen above. None as for `area`.
    std::optional<Rect> reach() const;
    /// For a pop-up that binds only the "number" node.
    static std::optional<ReadyPopUp> readAhead(std::string_view file);

protected:
    virtual void bind(LayoutBinder& layout) { layout.member("number", number_); }
    /// False when the layout cannot be read; the empty node then goes in its first frame. A ready layout
    /// is shown in place of reading the file.
    bool show(std::string_view file, std::string_view timeline, std::optional<ReadyPopUp> ready = {});
    /// Centres a row of pictures on the layout's "number" node: the icon, if any, and one for each character.
    void showNumber(std::string_view text, Color color, std::string_view icon = {});

    Member<Node> number_;
    /// The row of pictures, in the number node's space.
    Rect row_;
    /// The size at which a timeline bursts in, when it starts larger than it holds.
    float burst_ = 0;
};

/// The change that an ordinary action makes to the hit points.
class Zan_NodeDamage : public BattlePopUp {
public:
    static constexpr std::string_view layoutFile = "ccbfiles/efc_damage.ccbi";
    enum class Bar { life, protection };

    Zan_NodeDamage(Bar bar, int64_t value, bool critical, std::optional<ReadyPopUp> ready = {});
};

/// Damage numbers' layouts read ahead. A turn can hurt a whole side at once, and reading a layout for each
/// of its numbers in that one frame would make it the slowest of the battle; the walk reads them back one
/// at a time in the frames between its actions.
class ReadyNumbers {
public:
    /// A turn hurts at most a side's six figures; more in one frame read their own.
    static constexpr size_t kept = 6;

    /// Reads as many as are kept.
    void fill();
    /// Reads back one, if any was taken, and answers whether it did.
    bool topUp();
    /// None when all have been taken.
    std::optional<ReadyPopUp> take();
    size_t size() const { return ready_.size(); }

private:
    std::vector<ReadyPopUp> ready_;
};

/// A talent's effect, with a number for the kinds that change hit points or spirit.
class Zan_NodeEfectNature : public BattlePopUp {
public:
    /// `kind` is the action id, and `layout` a file under "ccbfiles/".
    Zan_NodeEfectNature(int kind, int64_t value, std::string_view layout);
};

/// An effect's layout that carries a "number" node: a word over a fighter (a stun, a dodge, a block) that
/// takes its place among the numbers.
class BattleWord : public BattlePopUp {
public:
    explicit BattleWord(ReadyPopUp layout);
};
