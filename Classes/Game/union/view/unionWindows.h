// The union's windows as the hall and its entrances open them, so that each knows none of the others'
// classes.
#pragma once

#include "Game/ui/view/Zan_LayerWindow.h"
#include "Game/union/data/UnionMessages.h"

/// The list of unions to join, and the way to found one.
Ref<Zan_LayerWindow> createUnionList();
/// On the members tab (0) or the requests tab (1).
Ref<Zan_LayerWindow> createMemberManager(int tab);
/// For a member manager on show; any other window is left alone.
void setWillEnterType(Zan_LayerWindow& window, int tab);
/// The manage pop-up of the union bar.
Ref<Zan_LayerWindow> createUnionManager();
Ref<Zan_LayerWindow> createNoticeChange();
Ref<Zan_LayerWindow> createUnionLog(std::vector<Vey_FamilyLogDtl> entries);
/// Of the page of that kind that the union manager holds.
Ref<Zan_LayerWindow> createUnionRanking(UnionListKind kind);
Ref<Zan_LayerWindow> createDonationRanking();
/// In the place of the hall that holds the entrance.
void openWorship(Node& entrance);
/// Once the union's technologies have come, if it has any.
void openTechnology(Node& entrance);
void openUnionShop(Node& entrance);
/// Once the chapters have come, over the whole screen; not before the union has the level.
void openChapters(Node& entrance);
/// Whether the chapter's rewards wait, in a union of the chapter's level.
bool chapterRewardsWait();
/// The war window or the map of the battle, by the war's phase.
void openUnionWar(Node& entrance);
