// Pictures of the running scene, with or without a display.
#pragma once

#include <optional>

#include "engine/render/Image.h"
#include "engine/scene/Node.h"

namespace desktop {

/// Runs one drawn frame in which no time passes. Unless the renderer already draws to a window, it gets
/// an offscreen surface, which is used for nothing but these frames. Empty, with an error line, when the
/// machine cannot draw.
engine::Image takeScreenshot();

/// The colour drawn at a point of the screen by the running scene as it stands, or by the node alone, over
/// black; no frame runs. Empty, with an error line, when the machine cannot draw.
std::optional<engine::Pixel> drawnAt(engine::Point point, const engine::Node* alone = nullptr);

/// Draws every frame from now on to that offscreen surface, as a device would draw them. False, with an
/// error line, when the machine cannot draw.
bool drawOffscreen();

}  // namespace desktop
