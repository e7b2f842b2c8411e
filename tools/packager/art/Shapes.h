// The geometric shapes of the art lists, as distance fields.
#pragma once

#include <functional>

#include "tools/packager/art/Options.h"

namespace packager {

// Pixels from a point (relative to the shape's centre) to the shape's edge; negative inside.
using DistanceField = std::function<float(Vec)>;

DistanceField makeShape(const std::string& name, Options& options);

}  // namespace packager
