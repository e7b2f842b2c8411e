// Ways of putting a node into a holder node of a layout.
#pragma once

#include "Common/Engine.h"
#include "engine/scene/Node.h"

/// Adds the node so that its middle lies on the holder's, whatever its anchor. Null is ignored.
void addCentered(Node& holder, const Ref<Node>& node);

/// Gives a layer the holder's size, and moves it there unless it is there already.
void fillHolder(Node& holder, const Ref<Node>& layer);

/// For glows, which come in one size, over pictures, which come in many. A node without a width stays as it
/// is.
void scaleToWidthOf(Node& node, const Node& model);

/// Takes a part's room out of the framed node that holds it, or gives the room back: what stands above the
/// part moves down into its room, or back up, and the frame shrinks or grows about its middle. The part
/// hides while it is folded away.
void foldAway(Node& frame, Node& part, bool folded);

/// Hides a node, and lengthens the one under it upwards by its height.
void giveRoomTo(Node& below, Node& above);

/// Moves the node within its parent so that its middle lies on the other's, as the screen shows them.
void moveOnto(Node& node, const Node& other);
