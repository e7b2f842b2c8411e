// What the windows that level and refine equipment show alike.
#pragma once

#include "Game/items/data/ItemTemplete.h"

/// The first two attributes of a piece.
std::vector<eItem_Attribute_Type> leadingAttributes(const ItemTemplete& kind);
/// "攻击: 120", in the trainer's words for the trainer's equipment.
std::string attributeText(const ItemTemplete& kind, eItem_Attribute_Type type, int level, int rank);
std::string attributeValueText(const ItemTemplete& kind, eItem_Attribute_Type type, int level, int rank);
/// These windows stand between the role header and the command bar, whatever opened them.
void showHeaderAndCommandBar();
