// What items cost and what pieces make.
#pragma once

#include "Game/items/data/ItemData.h"
#include "Game/items/data/ItemTemplete.h"

/// The type's description entry ("Name", "Icon", "Enhance", "EnhanceCostRatio"), or null.
const DescriptionCommonUnit* getItemTypeCommon(ItemType type);
bool canBeEnhanced(const ItemTemplete& kind);
/// The picture that marks what kind of thing the item is: a currency's own picture, as the header and the
/// prices draw it, or else its type's.
const std::string& kindMarkPicture(const ItemTemplete& kind);

/// The price of the step from this level to the next: coins by the usual table, reputation by the trainer's.
uint32_t itemEnhanceCost(const ItemTemplete& kind, uint16_t level,
                         std::string_view levelTable = "enhance_level_cost.xml");
inline constexpr std::string_view trainerEnhanceCostTable = "enhance_trianer_level_cost.xml";
/// The reputation for the step of a trainer's piece from this level to the next: its table's value as it
/// stands, for every star and part. 0 past the table's end.
uint32_t trainerEnhanceCost(uint16_t level);

/// The coins that one such item sells for.
uint32_t itemSaleValue(const ItemTemplete& kind, const ItemData& item);
/// 0 when either is null.
int64_t getItemPrice(const ItemData* item, const ItemTemplete* kind);

/// How many wholes so many pieces make. Universal pieces can complete only the last one.
uint16_t composableCount(const ItemTemplete& piece, uint32_t pieces, uint32_t universalPieces);
/// The universal piece that a compose takes for what is missing; 0 when there is none for this piece.
uint16_t universalPieceSpentOn(const ItemTemplete& piece);
