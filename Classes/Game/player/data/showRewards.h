// The reward pop-ups, for code that includes no window. None opens for an empty list.
#pragma once

#include "Common/Engine.h"
#include "Game/player/data/RewardTempleteValue.h"

class Zan_LayerWindow;

/// The many-rewards pop-up, over the main scene's feature window. Answers it, or null.
Zan_LayerWindow* showRewards(const RewardValues& rewards);
/// The same with the button that resolves again.
void showResolveRewards(const RewardValues& rewards);
/// The pop-up for one reward or the one for many, over a window that redraws when it closes.
void showRewardsOn(Zan_LayerWindow& window, const RewardValues& rewards);
/// Does nothing outside the main scene.
void pushOverMainScene(Zan_LayerWindow& window);

// The pop-ups themselves, for code that pushes them its own way.

/// The many-rewards pop-up.
Ref<Zan_LayerWindow> rewardsWindow(const RewardValues& rewards);
/// What opened boxes held: the reward grid with one button.
Ref<Zan_LayerWindow> openedBoxesWindow(RewardValues rewards);
/// One monster as a big card, with the buttons that summon again.
Ref<Zan_LayerWindow> summonedMonsterWindow(const RewardTempleteValue& reward);
