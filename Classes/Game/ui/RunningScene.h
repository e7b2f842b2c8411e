// The fixed places on the running scene, through which windows find each other.
#pragma once

/// Tags of the running scene's children.
namespace Tag {
inline constexpr int mainScene = 101;
/// The campaign container in the main scene, and the adventure window in that.
inline constexpr int campaign = 102, exploration = 108;
inline constexpr int commandBar = 107;
inline constexpr int chatWindow = 111;
inline constexpr int hornWindow = 117;
inline constexpr int roleDetail = 112;
/// An achievement pop-up goes above these two overlays of the main scene.
inline constexpr int mainOverlays[] = {chatWindow, hornWindow};
inline constexpr int achievement = 113;
inline constexpr int hornBoard = 116;
/// The sliding notices of the big and the little horns.
inline constexpr int bigHornNotice = 8000, littleHornNotice = 8001;
/// A social window over the main scene, which gives way to the mail window.
inline constexpr int socialOverlay = 115;
inline constexpr int unionTechnology = 118;
inline constexpr int discount = 120;
inline constexpr int partyWindow = 122;
inline constexpr int invitation = 124;
/// The ready dialogs of the four raids have this tag and the three after it.
inline constexpr int firstReadyDialog = 1990;
/// The one confirm or wait box.
inline constexpr int messageBox = 654321;
inline constexpr int toast = 654322;
/// A box that neither the next message nor the next toast takes away.
inline constexpr int keptBox = 654323;
}  // namespace Tag

/// Whether a scene is running and has a child with the tag.
bool runningSceneHas(int tag);

/// Z-orders of the running scene's children.
namespace ZOrder {
inline constexpr int commandBar = 1;
inline constexpr int achievement = 1;
inline constexpr int mainOverlay = 2;
inline constexpr int roleDetail = 3;
inline constexpr int partyWindow = 3;
/// The details of a monster or an item.
inline constexpr int detail = 4;
inline constexpr int unlockTip = 4;
inline constexpr int roleLevelUp = 4;
/// Also on the command bar, which hosts most of the guide's overlays.
inline constexpr int tutorial = 4;
inline constexpr int achievementOverOverlay = 6;
inline constexpr int modalDialog = 7;
inline constexpr int pageChange = 7;
inline constexpr int message = 20;
inline constexpr int levelBreak = 10086;
}  // namespace ZOrder

/// The lowest number gets a touch first; controls have 0.
namespace TouchPriority {
inline constexpr int tutorial = -129;
inline constexpr int message = -128;
}  // namespace TouchPriority
