// Ways of looking at data and widgets while developing. No game code calls them.
#pragma once

#include <string>

#include "Game/ui/view/Zan_LayerWindow.h"

struct sc_fight;

namespace NSDebugSpace {

/// Prints the level and VIP tables to the standard output, through each of the XML reader's three ways.
void printTables();

/// A line for each fighter and each action, in the order of playback.
std::string describeFight(const sc_fight& fight);

/// Makes a scene of the one window the running scene.
void runWithScene(const Ref<Node>& window);

}  // namespace NSDebugSpace

/// One picture as a sprite, and as a nine-patch that keeps changing its size.
class Vey_LayerScale9SpriteTest : public Zan_LayerWindow {
public:
    Vey_LayerScale9SpriteTest();

private:
    void bind(LayoutBinder& layout) override;
    void tick(float seconds) override;

    Member<Sprite> plain_;
    Member<NinePatch> patch_;
    float age_ = 0;
};

/// Four monster cards on a carousel.
class Zan_CircleLayerTest : public Zan_LayerWindow {
public:
    Zan_CircleLayerTest();
};
