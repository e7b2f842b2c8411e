// The built-in elements: what each is called, which attributes it takes, and how its node is made.
#pragma once

#include "engine/layout/Box.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace engine::layout {

struct Kind {
    std::string_view name;
    /// Makes the node from the element's own attributes, and sets the box's defaults.
    void (*build)(Box& box, const Element& element);
    /// Separated by spaces; those that every element has are left out.
    std::string_view attributes;

    bool accepts(std::string_view attribute) const;
};

const Kind* findKind(std::string_view name);
bool anyKindAccepts(std::string_view attribute);

/// An empty factory removes the class.
void setClassFactory(std::string_view name, std::function<Ref<Node>()> factory);

// PictureKinds.cpp

/// The picture that an attribute names, with the element's insets; null without the attribute.
Ref<Sprite> makeNinePatch(const Element& element, Key attribute);
/// Lets the box be as large as a picture, or keep its proportions when only one side is given.
void measureAsPicture(Box& box, Size picture);
/// Sets the font size, the weight and the outline.
void styleText(Label& label, const Element& element);
void buildSprite(Box& box, const Element& element);
void buildLabel(Box& box, const Element& element);
void buildDigits(Box& box, const Element& element);
void buildProgress(Box& box, const Element& element);
void buildParticles(Box& box, const Element& element);

// ControlKinds.cpp

void buildButton(Box& box, const Element& element);
void buildItem(Box& box, const Element& element);
void buildShield(Box& box, const Element& element);
void buildEditBox(Box& box, const Element& element);
void buildSwitch(Box& box, const Element& element);
void buildScroll(Box& box, const Element& element);

}  // namespace engine::layout
