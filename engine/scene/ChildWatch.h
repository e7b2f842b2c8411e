// Lets a node hear when one of its children is shown or hidden, without every node paying for it.
#pragma once

#include <functional>

namespace engine {

class Node;

/// Has `callback` called after a child of `parent` is shown or hidden, until the parent goes; an empty
/// callback ends the watch.
void watchChildrenShown(Node& parent, std::function<void()> callback);

}  // namespace engine
