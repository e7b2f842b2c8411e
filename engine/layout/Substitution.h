// The "$name" variables and the "{1..7}" and "{a|b}" repetitions in attribute values.
#pragma once

#include <map>

#include "engine/layout/Element.h"

namespace engine::layout {

using Variables = std::map<std::string, std::string, std::less<>>;

/// One of the copies that an element stands for.
struct Copy {
    /// Without children, and with final attribute values.
    Element element;
    /// What its children see.
    Variables variables;
};

/// One copy, unless the element repeats; none for those that its `if` or `unless` rules out.
std::vector<Copy> makeCopies(const Element& source, const Variables& variables);

}  // namespace engine::layout
