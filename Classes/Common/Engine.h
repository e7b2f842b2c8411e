// The engine's everyday names, which game code uses without their namespace. Controls and drawn
// nodes are only declared here: include the engine's header to use one.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class ColorLayer;
class EditBox;
class Label;
class Layer;
class Menu;
class MenuItem;
class NinePatch;
class Node;
class ProgressTimer;
class Scene;
class ScrollView;
class Sprite;
class TableView;
class Timelines;
struct Touch;
}  // namespace engine

using engine::Button, engine::ColorLayer, engine::EditBox, engine::Label, engine::Layer, engine::Menu,
    engine::MenuItem, engine::NinePatch, engine::Node, engine::ProgressTimer, engine::Scene,
    engine::ScrollView, engine::Sprite, engine::TableView, engine::Timelines, engine::Touch;
using engine::Color, engine::Point, engine::Rect, engine::Size;
using engine::guarded, engine::make, engine::Ref, engine::Weak;
using engine::logError, engine::logInfo, engine::logWarning, engine::verify;
namespace colors = engine::colors;
