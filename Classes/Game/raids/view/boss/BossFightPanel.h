// What the boss fight windows of the Dragon and Twins raids show alike: the boss over its background, its
// nature, its effect while it lives and its picture once felled, its blood, and the attack while it has any.
#pragma once

#include "Game/ui/view/LayoutBinder.h"

struct Vey_DragonIslandTemplete;

class BossFightPanel {
public:
    void bind(LayoutBinder& layout);
    /// The background and the boss of a look, once.
    void setLook(const Vey_DragonIslandTemplete* look);
    /// `loadEffect` reads a layout for the window that owns the panel.
    void show(const Vey_DragonIslandTemplete* look, int nature, bool showsNature, int64_t nowHp,
              int64_t maxHp, const std::function<Ref<Node>(std::string_view)>& loadEffect);
    /// After a lost fight, until the window goes back to the map.
    void hideFight() { fight_->setVisible(false); }

private:
    std::string effect_;
    Member<Label> blood_;
    Member<Sprite> land_, boss_, nature_;
    Member<Node> effectHolder_, fight_, active_;
    Member<ProgressTimer> bar_;
};
