// The elements that show something: pictures, text, bars and particles.
#include "engine/layout/Kinds.h"
#include "engine/nodes/DigitLabel.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/NinePatch.h"
#include "engine/nodes/Particles.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/render/Font.h"
#include "engine/render/Pictures.h"

namespace engine::layout {
namespace {

// The messages in buildParticles and styleText spell these two limits out as text, so a new limit
// needs a new message as well.
constexpr int mostParticles = 2000;
constexpr float largestFont = 256;

// Null when the attribute is absent, so findPicture is asked only for a name that the file gives.
Ref<SpriteFrame> readPicture(const Element& element, Key attribute) {
    return element.has(attribute) ? findPicture(element[attribute]) : nullptr;
}

Blend readBlend(const Element& element, Blend fallback) {
    return choose(element, "blend", fallback, {{"normal", Blend::normal}, {"add", Blend::additive}});
}

// One given side is enough; buildSprite then fits the picture even if the other side was measured
// from it.
bool hasGivenSize(const Box& box) {
    return box.extent[across].isGiven() || box.extent[down].isGiven();
}

/// Picks the first, second or third value for an alignment of 0, a half or 1.
template <class T>
T byAlignment(float alignment, T start, T middle, T end) {
    // Compares exactly: only 0 and 1 give the ends, and anything else, such as 0.25, gives the
    // middle.
    return alignment == 0 ? start : alignment == 1 ? end : middle;
}

// Runs each time the box gets its size. The file's own alignment wins. Without one, wrapped text
// starts at the left and top, while other text follows the side that its box is docked to, or else
// stands in the middle.
void resizeLabel(Label& label, const Box& box, bool wraps) {
    const float acrossAlignment = box.align[across].value_or(wraps ? 0 : box.dock[across].value_or(0.5f));
    label.setAlignment(byAlignment(acrossAlignment, TextAlign::left, TextAlign::center, TextAlign::right));
    label.setVerticalAlignment(byAlignment(box.align[down].value_or(wraps ? 0 : 0.5f), VerticalAlign::top,
                                           VerticalAlign::middle, VerticalAlign::bottom));
    // Without a given width the label keeps the dimensions it measured for itself; only the
    // alignment set above applies.
    if (!box.extent[across].isGiven()) return;
    if (!wraps) label.setMaxWidth(box.size[across]);
    // The height goes in as 0 where buildLabel marked it to change later, so a height measured
    // once is not pinned to text that may change.
    label.setDimensions({box.size[across], box.resizesLater[down] ? 0 : box.size[down]});
}

}  // namespace

// Returns null without the attribute, so a caller that needs a picture must demand the attribute
// first, as buildProgress does. The insets are passed as left, top, right, bottom.
Ref<Sprite> makeNinePatch(const Element& element, Key attribute) {
    if (!element.has(attribute)) return nullptr;
    const auto patch = make<NinePatch>(readPicture(element, attribute));
    if (const auto edges = read<Edges>(element, "insets")) {
        patch->setInsets(
            {edges->before[across], edges->before[down], edges->after[across], edges->after[down]});
    }
    return patch;
}

// Keeps the picture's proportions when one side is set. A picture of 200 by 100 in a box with a
// given width of 100 measures 50 high; with a fixed height of 50 it measures 100 wide. An empty
// picture sets no measure, which also keeps a height of 0 out of the division.
void measureAsPicture(Box& box, Size picture) {
    if (picture.empty()) return;
    box.measureOwn = [picture](const Box& self, Axis axis) {
        const float proportion = picture.width / picture.height;
        if (axis == down)
            return self.extent[across].isGiven() ? self.size[across] / proportion : picture.height;
        // Takes the points of a fixed height and not size[down]; for any other kind of height the
        // picture's own width counts.
        return self.extent[down].isFixed() ? self.extent[down].length.points * proportion : picture.width;
    };
}

void styleText(Label& label, const Element& element) {
    const float fontSize = read(element, "fontSize", Label::defaultFontSize);
    if (fontSize < 1 || fontSize > largestFont) element.require("fontSize").reject("a size from 1 to 256");
    label.setFontSize(fontSize);
    label.setBold(read(element, "bold", false));
    // "none" counts as no outline and has to be caught here, before the value is parsed as a
    // colour. The width is read only along with a colour.
    if (element.has("outline") && element["outline"] != "none") {
        label.setOutline(parse<Color>(element.require("outline")), read(element, "outlineWidth", 2.f));
    }
}

void buildSprite(Box& box, const Element& element) {
    const auto sprite = make<Sprite>(readPicture(element, "frame"));
    sprite->setFlippedX(read(element, "flipX", false));
    sprite->setFlippedY(read(element, "flipY", false));
    sprite->setBlend(readBlend(element, Blend::normal));
    const auto fit = choose(element, "fit", Sprite::Fit::inside,
                            {{"inside", Sprite::Fit::inside}, {"stretch", Sprite::Fit::stretch}});

    box.node = sprite;
    measureAsPicture(box, sprite->getContentSize());
    // A sprite without a given side and without children is left at its picture's own size.
    box.resize = [sprite, fit](const Box& self) {
        if (hasGivenSize(self) || !self.children.empty()) sprite->setFitBox(self.ownSize(), fit);
    };
}

void buildLabel(Box& box, const Element& element) {
    // Made with its text and size, so that it measures the text once.
    const auto label =
        make<Label>(readText(element, "text"), read(element, "fontSize", Label::defaultFontSize));
    styleText(*label, element);
    const int lines = read(element, "lines", 0);
    // More than one line turns wrapping on by itself: lines="3" wraps, lines="1" does not, and an
    // explicit wrap overrules both.
    const bool wraps = read(element, "wrap", lines > 1);
    // A text that does not wrap and passes its width takes so many lines before it is set smaller.
    if (const int most = read(element, "maxLines", 1); most < 1) {
        element.require("maxLines").reject("1 or more");
    } else if (!wraps) {
        // The value is checked for every label but used only here, since wrapped text takes its
        // number of lines from its width.
        label->setMaxLines(static_cast<size_t>(most));
    }

    box.node = label;
    box.wantsWidth = wraps && !element.has("width");
    if (wraps) box.extent[across].mode = Extent::Mode::fill;
    // Across, then down. Plain text without a width may change both ways, {true, true}. Wrapped
    // text without lines or height changes only its height, {false, true}; with lines="3" neither
    // changes.
    box.resizesLater = {!wraps && !element.has("width"), !wraps || (lines == 0 && !element.has("height"))};
    // Text that does not wrap was measured when it was set; only wrapped text waits for its width.
    box.measureOwn = [label, lines, wraps](const Box& self, Axis axis) {
        // Wrapped text asks for no width of its own, as its width comes from the box.
        if (axis == across) return wraps ? 0 : label->getContentSize().width;
        const float fontSize = label->getFontSize();
        const float lineHeight = Font::lineHeight(Font::usableSize(fontSize));
        // A number of lines fixes the height whatever the text says: 3 lines of 20.5 give 61.5,
        // rounded up to 62.
        if (lines > 0) return std::ceil(lineHeight * static_cast<float>(lines));
        const float height = wraps ? measureText(label->getText(), fontSize, self.size[across]).height
                                   : label->getContentSize().height;
        // Even a text that measures less keeps the height of one line.
        return std::max(lineHeight, height);
    };
    box.resize = [label, wraps](const Box& self) { resizeLabel(*label, self, wraps); };
    if (!wraps) box.align[down] = 0.5f;
}

void buildDigits(Box& box, const Element& element) {
    const auto digits = make<DigitLabel>();
    const Size cell = parse<Size>(element.require("cell"));
    SpriteFrame* frame = findPicture(element.require("frame").value);
    // Without a picture the cell stands in for its size, so only the lower bound of 1 can still
    // reject it.
    const Size picture = frame ? frame->getSize() : cell;
    if (cell.width < 1 || cell.height < 1 || cell.width > picture.width || cell.height > picture.height) {
        element.require("cell").reject("a size that fits the picture");
    }
    digits->setCells(frame, cell, element.has("first") ? element["first"].front() : '0');
    digits->setText(element["text"]);

    box.node = digits;
    // The width follows the number of digits shown, while the height is that of a cell.
    box.resizesLater = {true, false};
    box.measureOwn = [digits, cell](const Box&, Axis axis) {
        return axis == across ? digits->getContentSize().width : cell.height;
    };
    // The box's size is not handed on, so the digits are not stretched to it.
    box.resize = [](const Box&) {};
}

void buildProgress(Box& box, const Element& element) {
    // The value doubles as the bar's midpoint, with y counting upwards; no value means a radial
    // timer.
    const std::optional<Point> origin = choose<std::optional<Point>>(element, "from", Point{0, 0.5f},
                                                                     {{"left", Point{0, 0.5f}},
                                                                      {"right", Point{1, 0.5f}},
                                                                      {"top", Point{0.5f, 1}},
                                                                      {"bottom", Point{0.5f, 0}},
                                                                      {"radial", std::nullopt}});
    // makeNinePatch gives null without this attribute, and the picture is used below without a
    // check.
    element.require("frame");
    // Only a bar reads insets, as a radial timer gets a plain sprite.
    const auto picture =
        origin ? makeNinePatch(element, "frame") : make<Sprite>(readPicture(element, "frame"));
    const auto timer = make<ProgressTimer>(picture);
    timer->setType(origin ? ProgressTimer::Type::bar : ProgressTimer::Type::radial);
    if (origin) {
        timer->setMidpoint(*origin);
        // The left and right origins have y = 0.5 and change the bar across; top and bottom have y
        // = 1 or 0 and change it up and down.
        timer->setChangeRate(origin->y == 0.5f ? Point{1, 0} : Point{0, 1});
    }
    timer->setPercentage(read(element, "percent", 100.f));

    box.node = timer;
    // The size is copied now, because resize below changes the picture's content size and later
    // measuring would otherwise return the stretched one.
    box.measureOwn = [size = picture->getContentSize()](const Box&, Axis axis) {
        return axis == across ? size.width : size.height;
    };
    box.resize = [timer, picture](const Box& self) {
        picture->setContentSize(self.ownSize());
        timer->setContentSize(self.ownSize());
    };
}

void buildParticles(Box& box, const Element& element) {
    ParticleSettings settings;
    settings.frame = readPicture(element, "frame");
    settings.count = read(element, "count", settings.count);
    if (settings.count < 1 || settings.count > mostParticles) element.require("count").reject("1 to 2000");
    settings.duration = read(element, "duration", settings.duration);
    settings.life = read(element, "life", settings.life);
    settings.angle = read(element, "angle", settings.angle);
    // The file gives the whole arc and the settings hold half of it: arc="90" becomes 45. The
    // default is doubled first so that halving brings it back.
    settings.spread = read(element, "arc", 2 * settings.spread) / 2;
    settings.speed = read(element, "speed", settings.speed);
    settings.gravity = read(element, "gravity", settings.gravity);
    settings.area = read(element, "area", settings.area);
    settings.startSize = read(element, "startSize", settings.startSize);
    settings.endSize = read(element, "endSize", settings.endSize);
    settings.startColor = read(element, "color", settings.startColor);
    // Falls back to the start colour just read, so this must come after it; with only a color
    // given, the particles keep it to the end.
    settings.endColor = read(element, "endColor", settings.startColor);
    settings.blend = readBlend(element, settings.blend);

    box.node = make<Particles>(std::move(settings));
    box.originAtCenter = true;
    box.resize = [](const Box&) {};
}

}  // namespace engine::layout
