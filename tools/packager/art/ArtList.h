// Reads the art lists into pictures, with their recipes, series and colour names written out.
#pragma once

#include <map>

#include "tools/packager/Source.h"

namespace packager {

// A shape, or the layers of a recipe.
struct Layer {
    std::string shape;  // empty for a recipe
    std::string text;   // the characters of emoji, text and digits
    std::map<std::string, std::string, std::less<>> options;
    std::vector<Layer> children;
    // The size at which a recipe's lengths are meant; they scale with it. Zero: they do not scale.
    int width = 0;
    int height = 0;

    // Equal for layers that paint alike.
    std::string describe() const;
};

struct Picture {
    std::string name;
    std::string sheet;  // empty for a file of its own
    std::string insets;
    Layer content;  // has the picture's size
    Place place;
};

// Definitions are shared by all the lists, whatever their order.
std::vector<Picture> readArtLists(const std::vector<fs::path>& files);

}  // namespace packager
