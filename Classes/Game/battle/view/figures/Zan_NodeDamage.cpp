/*
 * Builds the numbers and words that pop up in a fight. A layout is read from its file or handed
 * over ready, a row of pictures is hung on its "number" node, and the pop-up removes itself when
 * its timeline ends. show has to succeed before showNumber, which works on the node that show
 * sets. area and reach measure the screen space taken by that row and the sprites beside it, while
 * ReadyNumbers keeps a stock of layouts for damage numbers.
 */
#include "Game/battle/view/figures/Zan_NodeDamage.h"

#include "Common/text/Format.h"
#include "Game/battle/data/BattleOptions.h"
#include "Game/battle/data/Zan_ActionData.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"

namespace {

struct Palette {
    Color critical;
    Color damage;

    // A critical hit wins over the sign; otherwise a gain is green, and a loss or zero takes the
    // damage colour.
    Color of(int64_t value, bool isCritical) const {
        return isCritical ? critical : value > 0 ? colors::green : damage;
    }
};

constexpr Palette lifeColors{{254, 251, 0}, colors::red};
constexpr Palette protectionColors{{228, 38, 246}, {0, 214, 255}};
constexpr Color spiritLossColor{231, 27, 14};
constexpr Color spiritGainColor{0, 250, 124};
constexpr std::string_view spiritIcon = "aoyi_energy.png";
/// The most that the layouts swell a number while it holds.
constexpr float fullSize = 1.35f;
/// How far every layout raises its number and words over their time, in the pop-up's space.
constexpr float fullRise = 60;
/// The size at which a critical hit's timeline bursts in, at the number's starting place.
constexpr float criticalBurst = 2.6f;

std::string frameOf(char character) {
    return character == '+' ? "add.png" : character == '-' ? "sub.png" : std::string(1, character) + ".png";
}

// Cuts the sign from the text instead of negating the value, which would overflow for the lowest
// int64_t: -35 gives "35".
std::string magnitudeText(int64_t value) {
    return std::to_string(value).substr(value < 0 ? 1 : 0);
}

}  // namespace

std::optional<ReadyPopUp> BattlePopUp::readAhead(std::string_view file) {
    // The file has no handlers for an owner to take, so any node will do.
    const auto owner = make<Node>();
    ReadyPopUp ready;
    LayoutBinder binder(*owner);
    binder.member("number", ready.number);
    ready.layout = binder.read(file);
    if (!ready.layout) return std::nullopt;
    return ready;
}

bool BattlePopUp::show(std::string_view file, std::string_view timeline, std::optional<ReadyPopUp> ready) {
    engine::Layout layout;
    if (ready) {
        layout = std::move(ready->layout);
        // A ready layout was bound before this pop-up existed, so its number node is taken over
        // here. bind does not run on this path, so a derived class that binds more nodes would
        // find them unset.
        number_ = ready->number;
    } else {
        LayoutBinder binder(*this);
        bind(binder);
        layout = binder.read(file);
    }
    if (!layout) {
        // The constructors call show before the pop-up has a parent to leave, so the removal waits
        // as an action.
        runAction(engine::actions::removeSelf());
        return false;
    }
    addChild(layout.root);
    layout.timelines->setOnComplete([this] { removeFromParent(); });
    layout.timelines->play(timeline);
    return true;
}

std::optional<Point> BattlePopUp::numberPlace() const {
    if (!number_) return std::nullopt;
    return number_->toWorld({});
}

std::optional<Rect> BattlePopUp::area() const {
    if (!number_ || !number_->getParent()) return std::nullopt;
    // Measured in the space of what rises with the number, whose scale the timeline changes.
    const Point origin = number_->getPosition();
    std::optional<Rect> covered;
    const auto add = [&covered](const Rect& part) { covered = covered ? covered->united(part) : part; };
    if (!row_.empty()) add({row_.origin + origin, row_.size});
    for (const Ref<Node>& child : number_->getParent()->getChildren()) {
        if (child != number_.get() && child->isVisible() && dynamic_cast<const Sprite*>(child.get()))
            add(child->getBounds());
    }
    if (!covered) return std::nullopt;
    // One unit of this node as measured on the screen, times the peak size, stands in for the
    // timeline's momentary scale: at a screen scale of 0.5 the factor is 0.675.
    const float scale = (toWorld({1, 0}) - toWorld({})).length() * fullSize;
    // Offsets are taken from the number and scaled around its screen place: with a factor of
    // 0.675, an edge 40 to its left lands 27 to its left.
    return Rect{number_->toWorld({}) + (covered->origin - origin) * scale, covered->size * scale};
}

std::optional<Rect> BattlePopUp::reach() const {
    const std::optional<Rect> now = area();
    if (!now) return std::nullopt;
    const float rise = (toWorld({0, fullRise}) - toWorld({})).length();
    // The full rise is added even when part of it is already over. At a screen scale of 0.5 it is
    // 30, so the area is joined with a copy of itself 30 higher.
    Rect reach = now->united({{now->origin.x, now->origin.y + rise}, now->size});
    if (burst_ > fullSize) {
        // area has given a value, so number_ is set and numberPlace has one too.
        const Point at = *numberPlace();
        // The area already includes fullSize, so only the rest of the burst is applied: 2.6 /
        // 1.35, about 1.93, pushes each edge away from the number's place.
        const float grown = burst_ / fullSize;
        reach = reach.united({at + (now->origin - at) * grown, now->size * grown});
    }
    return reach;
}

void BattlePopUp::showNumber(std::string_view text, Color color, std::string_view icon) {
    Node* row = number_->addChild(make<Node>());
    float width = 0;
    float height = 0;
    const auto append = [&](std::string_view frame) {
        Sprite* sprite = row->addChild(Sprite::create(frame));
        // A picture that could not be made takes no width, so the row closes up without a gap.
        if (!sprite) return;
        sprite->setColor(color);
        sprite->setPosition({width + sprite->getContentSize().width / 2, 0});
        width += sprite->getContentSize().width;
        height = std::max(height, sprite->getContentSize().height);
    };
    if (!icon.empty()) append(icon);
    for (const char character : text) append(frameOf(character));
    // Pictures 20 and 30 wide have their centres at 10 and 35; moving the row by -25 centres it on
    // the number node.
    row->setPositionX(-width / 2);
    row_ = {{-width / 2, -height / 2}, {width, height}};
}

Zan_NodeDamage::Zan_NodeDamage(Bar bar, int64_t value, bool critical, std::optional<ReadyPopUp> ready) {
    // Without a layout number_ is unset, so showNumber must not be reached.
    if (!show(layoutFile, critical ? "crit" : Timelines::defaultName, std::move(ready))) return;
    if (critical) burst_ = criticalBurst;
    const Palette& palette = bar == Bar::life ? lifeColors : protectionColors;
    showNumber(battleNumberText(value, showsShortNumbers()), palette.of(value, critical));
}

void ReadyNumbers::fill() {
    // topUp also answers false when a read fails, so an unreadable file ends the loop instead of
    // keeping it running.
    while (topUp()) {
    }
}

bool ReadyNumbers::topUp() {
    if (ready_.size() >= kept) return false;
    std::optional<ReadyPopUp> read = BattlePopUp::readAhead(Zan_NodeDamage::layoutFile);
    if (read) ready_.push_back(std::move(*read));
    return read.has_value();
}

std::optional<ReadyPopUp> ReadyNumbers::take() {
    // With the stock used up, the empty answer makes show read the file itself.
    if (ready_.empty()) return std::nullopt;
    ReadyPopUp taken = std::move(ready_.back());
    ready_.pop_back();
    return taken;
}

Zan_NodeEfectNature::Zan_NodeEfectNature(int kind, int64_t value, std::string_view layout) {
    if (!show(format("ccbfiles/%s", layout), Timelines::defaultName)) return;
    if (kind == ActionId::talentHp) {
        showNumber(battleNumberText(value, showsShortNumbers()), lifeColors.of(value, false));
    } else if (kind == ActionId::talentSpiritLoss) {
        // The sign comes from the kind and not from the value: a loss recorded as 3 or as -3 shows
        // "-3" either way. Kinds not listed here play their layout without a number.
        showNumber("-" + magnitudeText(value), spiritLossColor, spiritIcon);
    } else if (kind == ActionId::talentSpiritGain) {
        showNumber("+" + magnitudeText(value), spiritGainColor, spiritIcon);
    }
}

BattleWord::BattleWord(ReadyPopUp layout) {
    show({}, Timelines::defaultName, std::move(layout));
}
