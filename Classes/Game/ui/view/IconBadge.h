// A short text on a backdrop in a corner of an icon: its level or its rank.
#pragma once

#include "Game/ui/view/LayoutBinder.h"
#include "engine/nodes/Label.h"

struct IconBadge {
    Member<Label> text;
    /// A layout may do without.
    Member<Node> backdrop;

    void setVisible(bool visible) {
        text->setVisible(visible);
        if (backdrop) backdrop->setVisible(visible);
    }
    /// An empty text hides the badge.
    void show(std::string_view value) {
        text->setText(value);
        setVisible(!value.empty());
    }
};
