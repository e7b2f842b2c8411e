// Makes the timelines of a layout file out of its <timeline> and <key> elements.
#pragma once

#include "engine/layout/Box.h"
#include "engine/layout/Timelines.h"

namespace engine::layout {

/// `root` is the box of a file's root, with its nodes in place.
Ref<Timelines> readTimelines(const Box& root, Size parentArea);

/// The timeline that the file plays by itself; empty for none.
std::string autoplayName(const Element& root);

}  // namespace engine::layout
