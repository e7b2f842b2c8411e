// How the sign-in window lays out a month: its rows of slots, its row of boxes and their pictures.
#pragma once

#include <optional>
#include <string>

#include "Game/events/data/SignRewardMessages.h"

inline constexpr int signSlotsPerRow = 5;

struct SignBoxRow {
    /// The first box's number among the eleven of the layout.
    int firstBox = 1;
    int boxes = 6;
};

/// A month of 30 or more slots has six boxes, a shorter one five.
SignBoxRow signBoxRow(size_t slots);
/// How far the bar is filled, in whole per cent.
int signPercent(int signedDays, size_t slots);
int signRows(size_t slots);

enum class SignBoxLook { unreached, claimable, taken };

SignBoxLook signBoxLook(const Vey_SingleSignReward& box, int signedDays);
/// The picture of the box at a place of its row.
std::string signBoxFrame(int place, SignBoxLook look);
/// The cumulative slot that the days signed work towards: the first not taken by rising sign count, or the
/// last when all are; none without slots.
std::optional<Vey_SingleSignReward> nextCumulativeSlot(std::vector<Vey_SingleSignReward> slots);
/// "x12", "x3万"; badges always in full.
std::string signCountText(uint16_t typeID, uint32_t count);
