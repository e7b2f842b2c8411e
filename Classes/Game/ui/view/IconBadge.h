// The short texts on an icon: its level or its rank on a backdrop in a corner, and its counter.
#pragma once

#include "Game/ui/view/LayoutBinder.h"
#include "engine/nodes/Label.h"

struct IconBadge {
    Member<Label> text;
    /// A layout may do without.
    Member<Node> backdrop;

    /// A badge without a text stays hidden.
    void setVisible(bool visible);
    void show(std::string_view value);
    /// 0 shows nothing.
    void showNumber(int number);
    /// The step within the form: "+3" for rank 13, and nothing for rank 10.
    void showRank(int rank);
};

enum class Digits { all, shortened };

/// "1/3" in red, or "3/3" and "5/3" in green: what is owned, as it is.
void showHaveAndNeed(Label& label, uint64_t have, uint64_t need, Digits digits = Digits::all);
