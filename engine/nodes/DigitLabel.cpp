/*
 * Draws text as a row of equal cells cut from one picture, whose cells follow the character codes
 * from firstCharacter_ on, left to right and top to bottom. A change of cells or text refits the
 * content size, while draw works out the quads anew each time.
 */
#include "engine/nodes/DigitLabel.h"

#include "engine/render/Pictures.h"

namespace engine {

Ref<DigitLabel> DigitLabel::create(std::string_view text, std::string_view picture, Size cell,
                                   char firstCharacter) {
    SpriteFrame* frame = findPicture(picture);
    if (!frame) return nullptr;
    Ref<DigitLabel> label = make<DigitLabel>();
    label->setCells(frame, cell, firstCharacter);
    label->setText(text);
    return label;
}

void DigitLabel::setCells(Ref<SpriteFrame> frame, Size cell, char firstCharacter) {
    frame_ = std::move(frame);
    cell_ = cell;
    firstCharacter_ = firstCharacter;
    fitText();
}

void DigitLabel::setText(std::string_view text) {
    text_ = text;
    fitText();
}

void DigitLabel::fitText() {
    setContentSize({cell_.width * float(text_.size()), cell_.height});
}

void DigitLabel::draw(Renderer& renderer, const Transform& world) {
    if (!frame_ || cell_.empty() || frame_->getSize().empty()) return;
    const Size picture = frame_->getSize();
    const int columns = int(picture.width / cell_.width);
    // A cell larger than the picture makes this 0, so every character is skipped before the
    // division by columns.
    const int cellCount = columns * int(picture.height / cell_.height);
    const Point share{cell_.width / picture.width, cell_.height / picture.height};
    for (size_t i = 0; i < text_.size(); ++i) {
        // The casts keep codes above 127 from turning negative. A character without a cell is
        // skipped but still takes up its width.
        const int cell = uint8_t(text_[i]) - uint8_t(firstCharacter_);
        if (cell < 0 || cell >= cellCount) continue;
        const int row = cell / columns;
        // Rows count from the top, low from the bottom. With 5 columns and 2 rows, cell 7 is
        // column 2 of row 1, and low is 0.4 and 0.
        const Point low{float(cell % columns) * share.x, 1 - float(row + 1) * share.y};
        renderer.drawQuad(frame_->getTexture(), world, {{float(i) * cell_.width, 0}, cell_},
                          frame_->texelsBetween(low, low + share), {getColor(), getOpacity()});
    }
}

}  // namespace engine
