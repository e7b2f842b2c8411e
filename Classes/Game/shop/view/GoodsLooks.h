// What all shop windows show of goods alike.
#pragma once

#include "Common/Engine.h"
#include "Game/player/view/CurrencyLooks.h"
#include "Game/shop/data/ShopTables.h"

enum class GoodsIconTap { ignored, opensDetail };

/// Replaces the holder's children by the icon of the first reward. A monster's icon takes no taps.
void showGoodsIcon(Node& holder, const Zan_ShopGoodsItem& goods,
                   GoodsIconTap tap = GoodsIconTap::opensDetail);
/// Of the first reward.
void openGoodsDetail(const Zan_ShopGoodsItem& goods);
