// The glow of an awakened monster, in the colour of its element and the stronger the more slots are awake.
#pragma once

#include "Common/Engine.h"
#include "engine/scene/Node.h"

struct GerData;

/// A point without a size, which glows around a picture of 240x320 centred on it. Empty when there is nothing
/// to show.
class Vey_AwakeEffect : public Node {
public:
    static Ref<Vey_AwakeEffect> create(const GerData* monster);
    static Ref<Vey_AwakeEffect> create(uint64_t uid);
    /// For a monster that the player does not own, such as a fighter of a fight.
    static Ref<Vey_AwakeEffect> create(uint16_t typeId, size_t awakeSlots);

    Vey_AwakeEffect(uint16_t typeId, size_t awakeSlots);
};
