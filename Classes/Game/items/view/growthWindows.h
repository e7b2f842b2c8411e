// The growth windows that the buttons of the equipment's and the monsters' windows open, and the growth
// sections that their details show, for those windows, which stand below growth.
// growth/view/growthWindows.cpp makes them.
#pragma once

#include <cstdint>

#include "Common/Engine.h"

class Zan_LayerWindow;

/// Where closing the perfect-enhance window leads back to.
enum class PerfectEnhanceFrom { refineWindow, list };

/// Raises a perfect piece of equipment by one stage.
Ref<Zan_LayerWindow> perfectEnhanceWindow(uint64_t itemUid, PerfectEnhanceFrom from);
/// Takes an enhanced piece back to its first state, for what it cost.
Ref<Zan_LayerWindow> itemRestoreWindow(uint64_t itemUid);
/// The same for a monster.
Ref<Zan_LayerWindow> monsterRestoreWindow(uint64_t gerUid);
/// The compose formula of that id.
Ref<Zan_LayerWindow> composeWindow(uint16_t formulaId);
/// The trainer's specialization.
Ref<Zan_LayerWindow> trainerSpecializationWindow();
/// The trainer's skins.
Ref<Zan_LayerWindow> trainerSkinWindow();
/// The first five perfect stages of a piece, as a section of its details. Either may be 0; the template
/// id wins over the item's own.
Ref<Node> perfectStagesSection(uint64_t itemUid, uint16_t typeId);
