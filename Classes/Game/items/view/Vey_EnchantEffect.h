// The glow and the enchant level that lie over the icon of an enchanted piece of equipment.
#pragma once

#include "Game/ui/view/Widget.h"

struct ItemData;

/// As large as an icon, 104x104, and its position is its middle. Empty without an enchanted item.
class Vey_EnchantEffect : public Widget {
public:
    explicit Vey_EnchantEffect(const ItemData* item);

    /// Lays the effect over an icon, scaled to its width, if the item is enchanted.
    static void addTo(Node& icon, const ItemData& item);

private:
    void bind(LayoutBinder& layout) override;

    Member<Sprite> tens_;
    Member<Sprite> units_;
};
