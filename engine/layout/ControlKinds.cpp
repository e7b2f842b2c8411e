// The elements that take touches.
#include "engine/controls/Button.h"
#include "engine/controls/EditBox.h"
#include "engine/controls/MenuItem.h"
#include "engine/controls/ScrollView.h"
#include "engine/controls/Switch.h"
#include "engine/layout/Kinds.h"
#include "engine/layout/Shield.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Pictures.h"

namespace engine::layout {
namespace {

constexpr float iconGap = 6;
/// An icon beside a caption, as a multiple of the font size.
constexpr float iconToFont = 1.3f;
// The size that an edit box reports as its own, whatever text it holds.
constexpr Size plainEditBox{320, 56};

void readTappable(Tappable& control, const Element& element) {
    control.setEnabled(read(element, "enabled", true));
    control.setSelected(read(element, "selected", false));
    control.setZoomsOnPress(read(element, "zoom", true));
    control.setSound(element["sound"]);
}

// The size is copied into the function, so later changes to the node do not alter what the box
// reports.
void measureAtLeast(Box& box, Size size) {
    box.measureOwn = [size](const Box&, Axis axis) { return axis == across ? size.width : size.height; };
}

/// Adds a part that the control shows among its children, and that takes exactly its present size.
Box& addPart(Box& box, Ref<Node> node) {
    // The returned reference lasts only until the next part is added, because the vector may then
    // move its boxes.
    Box& part = box.children.emplace_back();
    // The node is measured before it is moved into the part, after which the parameter is empty.
    measureAtLeast(part, node->getContentSize());
    // An empty function rather than none: it stands in for setContentSize, so the part's node is
    // left at the size it has.
    part.resize = [](const Box&) {};
    part.node = std::move(node);
    return part;
}

// Returns null when the element has no icon, which callers test for. Beside text the icon fits a
// square of 1.3 times the font size, so a fontSize of 20 gives 26 by 26; alone it keeps its
// picture's size. An iconSize overrides both.
Ref<Sprite> makeIcon(const Element& element) {
    if (!element.has("icon")) return nullptr;
    const auto icon = make<Sprite>(findPicture(element["icon"]));
    const float besideText = read(element, "fontSize", Label::defaultFontSize) * iconToFont;
    const Size usual = element.has("text") ? Size{besideText, besideText} : icon->getContentSize();
    icon->setFitBox(read(element, "iconSize", usual));
    return icon;
}

/// Behind a caption or an icon, a picture is a background to stretch; alone, it keeps its proportions.
bool isBackground(const Element& element) {
    return element.has("text") || element.has("icon") || element.has("insets") || !element.children.empty();
}

// A missing attribute also goes to makeNinePatch, so that no picture is looked up under an empty
// name. The result may be null, which buildItem allows for.
Ref<Sprite> makeItemImage(const Element& element, Key attribute) {
    if (isBackground(element) || !element.has(attribute)) return makeNinePatch(element, attribute);
    return make<Sprite>(findPicture(element[attribute]));
}

/// A lone picture without insets scales whole; as a nine-patch a round one would lose its shape.
Ref<Sprite> makeButtonImage(const Element& element, Key attribute) {
    // The patch is made first because its frame tells whether the picture has insets of its own;
    // isBackground knows only of those written on the element.
    const Ref<Sprite> patch = makeNinePatch(element, attribute);
    SpriteFrame* frame = patch->getFrame();
    if (isBackground(element) || !frame || frame->getInsets()) return patch;
    return make<Sprite>(frame);
}

// The attribute names that describe one of a switch's two labels, so that styleSwitchLabel can
// serve both.
struct SwitchSide {
    Key text;
    Key fontSize;
    Key fontName;
};

void styleSwitchLabel(Label& label, const Element& element, const SwitchSide& side) {
    label.setText(readText(element, side.text));
    // An absent size or colour leaves the label with the one it already has.
    label.setFontSize(read(element, side.fontSize, label.getFontSize()));
    // There is one typeface, so a font's name can only choose its weight.
    label.setBold(element[side.fontName].find("Bold") != std::string::npos);
    label.setColor(read(element, "oncolor", label.getColor()));
}

}  // namespace

// The title belongs to the button itself, while an icon becomes a child box. The title must have
// its style and text before its size is read, since that size decides both the icon's offset and
// the width the button asks for.
void buildButton(Box& box, const Element& element) {
    const auto button = make<Button>();
    readTappable(*button, element);
    styleText(*button->getTitleLabel(), element);
    button->setTitle(readText(element, "text"));
    button->setTitleColor(read(element, "textColor", colors::white));
    if (const auto color = read<Color>(element, "disabledTextColor")) {
        button->setTitleColor(ButtonState::disabled, *color);
    }
    // The pressed picture serves two states, highlighted and selected. A state whose attribute is
    // absent gets no call at all.
    for (const auto& [state, attribute] : {std::pair<ButtonState, Key>{ButtonState::normal, "frame"},
                                           {ButtonState::highlighted, "pressedFrame"},
                                           {ButtonState::selected, "pressedFrame"},
                                           {ButtonState::disabled, "disabledFrame"}}) {
        if (element.has(attribute)) button->setBackground(state, makeButtonImage(element, attribute));
    }
    box.node = button;
    // Only a lone picture is measured here; with text the function set at the end measures
    // instead.
    if (!isBackground(element)) measureAsPicture(box, button->getContentSize());

    Size content = button->getTitleLabel()->getContentSize();
    if (const Ref<Sprite> icon = makeIcon(element)) {
        const float iconRoom = icon->getContentSize().width + iconGap;
        Box& part = addPart(box, icon);
        if (element.has("text")) {
            // Centres icon and title as one group. With a title 100 wide and an icon 26 wide,
            // iconRoom is 32 and the group 132, from -66 to 66: the icon's middle lies at -(100 +
            // 6) / 2 = -53 and the title's at 32 / 2 = 16. The offset needs the title's bare
            // width, so it is worked out before content.width grows.
            part.offset[across].points = -(content.width + iconGap) / 2;
            button->setTitleOffset({iconRoom / 2, 0});
            content.width += iconRoom;
        }
    }
    if (!element.has("text")) return;
    // The content size is fixed now, but the padding is looked up at each call, so a padding read
    // after this function has run still counts.
    box.measureOwn = [content](const Box& self, Axis axis) {
        return (axis == across ? content.width : content.height) + self.padding.both(axis);
    };
}

// Unlike a button, an item shows its caption as a child box next to the icon, and has to size its
// state pictures itself.
void buildItem(Box& box, const Element& element) {
    const std::array images{makeItemImage(element, "frame"), makeItemImage(element, "pressedFrame"),
                            makeItemImage(element, "disabledFrame")};
    const auto item = make<MenuItem>(images[0], images[1], images[2]);
    readTappable(*item, element);
    box.node = item;

    const bool stretches = isBackground(element);
    if (!stretches) measureAsPicture(box, item->getContentSize());
    // The function shares ownership of the pictures and sizes each one that exists, so that the
    // item does not change its extent with its state. Backgrounds are stretched to the box; lone
    // pictures are fitted into it.
    box.resize = [images, stretches](const Box& self) {
        for (const Ref<Sprite>& image : images) {
            if (image) stretches ? image->setContentSize(self.ownSize()) : image->setFitBox(self.ownSize());
        }
        // Because resize replaces setContentSize, the node's own size has to be set here too.
        self.node->setContentSize(self.ownSize());
    };

    if (const Ref<Sprite> icon = makeIcon(element)) addPart(box, icon);
    if (element.has("text")) {
        const auto caption = make<Label>(readText(element, "text"));
        styleText(*caption, element);
        caption->setColor(read(element, "textColor", colors::white));
        addPart(box, caption);
    }
    // With both icon and caption the parts stand in a row, icon first as it was added first. A
    // single part stays in the default stack, where no gap is needed.
    if (box.children.size() > 1) {
        box.flow = Flow::row;
        box.gap = {iconGap, 0};
    }
}

// Floating and filling both ways, a shield covers its parent's area and takes no part in the flow
// of its siblings.
void buildShield(Box& box, const Element&) {
    box.node = make<Shield>();
    box.floats = true;
    for (Extent& extent : box.extent) extent.mode = Extent::Mode::fill;
}

void buildEditBox(Box& box, const Element& element) {
    const auto edit = make<EditBox>();
    if (const Ref<Node> background = makeNinePatch(element, "frame")) edit->setBackground(background);
    edit->setFontSize(read(element, "fontSize", Label::defaultFontSize));
    // The colours are set only when given, so that the edit box otherwise keeps its own.
    if (const auto color = read<Color>(element, "textColor")) edit->setColor(*color);
    if (const auto color = read<Color>(element, "placeholderColor")) edit->setPlaceholderColor(*color);
    edit->setText(element["text"]);
    edit->setPlaceholder(element["placeholder"]);
    edit->setMaxLength(read(element, "maxLength", 0));
    edit->setPassword(read(element, "password", false));
    edit->setInputMode(choose(element, "input", InputMode::any,
                              {{"any", InputMode::any},
                               {"number", InputMode::number},
                               {"email", InputMode::email},
                               {"line", InputMode::singleLine},
                               {"ascii", InputMode::ascii}}));
    box.node = edit;
    measureAtLeast(box, plainEditBox);
}

void buildSwitch(Box& box, const Element& element) {
    const auto control = make<Switch>();
    if (element.has("MaskFrame")) control->setMaskImage(makeNinePatch(element, "MaskFrame"));
    if (element.has("onFrame")) control->setOnImage(makeNinePatch(element, "onFrame"));
    if (element.has("offFrame")) control->setOffImage(makeNinePatch(element, "offFrame"));
    if (element.has("thumbFrame")) control->setThumbImage(Sprite::create(element["thumbFrame"]));
    styleSwitchLabel(*control->getOnLabel(), element, {"onLabelstring", "onfontSize", "onfontName"});
    styleSwitchLabel(*control->getOffLabel(), element, {"offstring", "offfontSize", "offfontName"});
    control->setOn(read(element, "on", false));
    box.node = control;
    // Measured after the pictures and labels are set, so that the size is that of the finished
    // switch.
    measureAtLeast(box, control->getContentSize());
}

void buildScroll(Box& box, const Element& element) {
    const ScrollDirection direction = choose(element, "direction", ScrollDirection::vertical,
                                             {{"vertical", ScrollDirection::vertical},
                                              {"horizontal", ScrollDirection::horizontal},
                                              {"both", ScrollDirection::both}});
    // Created with no size, as the real one is known only when resize runs.
    const auto view = make<ScrollView>(Size{}, direction);
    view->setBounces(read(element, "bounce", true));

    box.node = view;
    // Children go into the container that moves, not into the view that clips and holds it.
    box.container = view->getContainer();
    // An axis scrolls unless the direction is the other one alone, so "both" gives true twice. Its
    // children are then laid out as a column.
    box.scrolls = {direction != ScrollDirection::vertical, direction != ScrollDirection::horizontal};
    box.flow = direction == ScrollDirection::horizontal ? Flow::row : Flow::column;
    box.extent[across].mode = Extent::Mode::fill;
    // A view that scrolls only sideways keeps the content mode here, so its height follows from
    // its children.
    if (box.scrolls[down]) box.extent[down].mode = Extent::Mode::fill;
    box.resize = [view](const Box& self) {
        view->setContentSize(self.ownSize());
        // On a scrolling axis the container takes the larger of size and need: a view 300 high
        // with 800 of content gets 800, with 200 of content it gets 300.
        view->getContainer()->setContentSize({self.area(across), self.area(down)});
        // The top depends on both sizes, so this comes after them. Each resize therefore also
        // returns the view to its top.
        view->scrollToTop();
    };
}

}  // namespace engine::layout
