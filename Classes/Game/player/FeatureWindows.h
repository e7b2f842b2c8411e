// The windows that one feature opens of another, so that neither includes the other. Game/FeatureHooks.cpp,
// above every feature, defines these functions.
#pragma once

#include <functional>
#include <string_view>

#include "Common/Engine.h"

class Zan_LayerWindow;
struct Zan_DataFriend;
struct Vey_FamilyMember;

/// The union's shop, a page of the shops, as the union hall opens it.
Ref<Zan_LayerWindow> unionShopWindow();

/// The king race's short note, with its button that goes to the race, as the emperor's event opens it.
Ref<Zan_LayerWindow> kingRuleWindow();

/// The adventure's pedlar, a shop of the item-shop encounter that the player holds, as the adventure shows
/// it; its close button takes it off and redraws the campaign that it stands in.
Ref<Zan_LayerWindow> pedlarWindow();

/// The campaign's teller of the story of a dungeon or a task at that moment, as the union's worship tells a
/// task's; null where there is no such story or it has no line. `onOver` runs when it has ended or is
/// skipped: pass it through `guarded`.
Ref<Zan_LayerWindow> storyWindow(int storyId, int moment, std::function<void()> onOver);

/// The board of actions on another player, as the party and the union's members open it; the union's members
/// open it without the union's invitation.
Ref<Zan_LayerWindow> playerBoard(std::string_view roleName, int32_t roleID, bool unionInvitation = true);

/// The chat's button, on the union's channel, as the union hall shows it.
Ref<Zan_LayerWindow> unionChatButton();

/// A row of the party's invitation list, whose button invites to the party: a friend or a searched player,
/// or a member of the player's union. Null for null.
Ref<Node> partyInviteRow(const Zan_DataFriend* person);
Ref<Node> partyInviteRow(const Vey_FamilyMember* member);
/// The size of a row of the party's invitation list.
Size partyInviteRowSize();

/// The arena's battle reports, a table of the mail, in a list of that size.
Ref<Node> battleReportList(Size size);

/// The PVP shop, paid with PVP points, as the arena opens it.
Ref<Zan_LayerWindow> pvpShopWindow();

/// The honour shop, as the camp raids' sign-up opens it.
Ref<Zan_LayerWindow> honorShopWindow();

/// The shop's points page on its diamond goods, where the stone war sends a player to buy a shield.
Ref<Zan_LayerWindow> diamondGoodsWindow();
