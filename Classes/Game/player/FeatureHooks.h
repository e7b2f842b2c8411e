// What the player's folder needs of the features above it, so that it includes none of their
// headers. Game/FeatureHooks.cpp defines these functions.
#pragma once

#include <span>
#include <string>

#include "Common/Engine.h"
#include "Common/net/Messaging.h"

class Zan_LayerWindow;
struct Zan_DataTeamCompare;

/// A reply of a feature, and what is done when it comes.
struct Reaction {
    MessageId id;
    void (*react)();
};

/// What the player's records need to tell the features or ask of them.
namespace playerData {

/// From the first role info after a login on, these must be listening.
void prepareListeners();
/// The world king's tries, as the role info gives them, once the entrances are there.
void onWorldKingTimes(int left, int restored);
/// The replies that the role's records answer for features that may not be made yet.
std::span<const Reaction> featureReplies();
/// The player's union has the new name that he gave it.
void onUnionRenamed(const std::string& name);
/// Opens the comparison with another player's team; `team3v3` has its cards ask for his 3v3 team.
void showOtherTeam(const Zan_DataTeamCompare& team, bool team3v3);
/// "chapter-dungeon" of the campaign, as much of it as the tables know; empty when they know none.
std::string campaignPlaceName(uint16_t chapterId, uint16_t dungeonId);

}  // namespace playerData

/// The window that tells what inviting friends brings, from the profile and the settings.
Ref<Zan_LayerWindow> inviteHelpWindow();

namespace homePage {

/// Opens the feature behind a button of the home page that asks the feature for something first or opens a
/// window that no entrance has, by its function id; the page opens its other buttons itself. Another id
/// goes to its entrance; false when no feature has the id.
bool open(int type);

/// The level from which the feature behind a button opens; 0 when the tables give none.
int openingLevel(int type);

/// The replies after which the page shows its marks again.
std::span<const MessageId> news();

/// A reply after which the page shows one feature's button again.
struct ButtonNews {
    MessageId id;
    int type;
};
std::span<const ButtonNews> buttonNews();

/// The replies of features that the page answers while it is up.
std::span<const Reaction> reactions();

/// The marks that the page shows of features that have no button of their own on it.
struct Marks {
    /// A friend's gift of energy can be collected.
    bool energyFromFriends = false;
    bool unreadMail = false;
    bool goldenEgg = false;
    /// Which of the bounty's three kinds is on today, from 1; 0 for none.
    int bountyKind = 0;
};
Marks marks();
/// The golden egg's mark alone, which ends with its phase at the time that the phase gave.
bool goldenEggShown();

/// The buttons that features put on the page, besides the entrances.
Ref<Zan_LayerWindow> unionButton();
Ref<Zan_LayerWindow> chatButton();
Ref<Zan_LayerWindow> discountButton();

/// The page came on the screen, or left it; the discount button is the one that `discountButton` built.
void onShown(bool shown, Zan_LayerWindow* discountButton);

}  // namespace homePage

namespace worldHub {

/// Whether a feature that the player has reached has something to do or to claim.
bool hasNews();
/// The replies after which the hub's button asks again.
std::span<const MessageId> news();

}  // namespace worldHub

namespace mainScene {

/// Made with the scene, so that they hear the replies from its first frame.
void prepare();
/// The screens of the scene's shortcuts that features own, at that page.
Ref<Zan_LayerWindow> campaign(int sub);
Ref<Zan_LayerWindow> pvp(int sub);
Ref<Zan_LayerWindow> allEvents(int sub);
/// What features lay into the scene's places or over it.
Ref<Node> rewardBar();
Ref<Node> unionTechnology();
Ref<Node> hornBoard();
/// The scene came on the screen: the achievements that wait are told. Answers whether the discount of the
/// day is still to be offered, once a login and, while the guide runs, never.
bool onEnter(bool guideOpen);
/// Offers the discount of the day, if there is one for the player.
void offerDiscount();
/// Every second while the scene is up.
void everySecond();
/// The king race's window, once its step is known.
void openRaceWindow();

}  // namespace mainScene
