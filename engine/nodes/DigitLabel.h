// A line of text drawn from a picture of equal cells, one for each character in code order.
#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

class DigitLabel : public Node {
public:
    /// Null and an error line when there is no such picture.
    static Ref<DigitLabel> create(std::string_view text, std::string_view picture, Size cell,
                                  char firstCharacter = '0');

    /// Cells run left to right, then top to bottom.
    void setCells(Ref<SpriteFrame> frame, Size cell, char firstCharacter = '0');
    const std::string& getText() const { return text_; }
    /// A character without a cell leaves a gap.
    void setText(std::string_view text);

protected:
    void draw(Renderer& renderer, const Transform& world) override;

private:
    void fitText();

    Ref<SpriteFrame> frame_;
    std::string text_;
    Size cell_;
    char firstCharacter_ = '0';
};

}  // namespace engine
