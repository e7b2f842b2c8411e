/*
 * Walks the node tree of the running scene and turns what it finds into words, sets and yes-or-no
 * answers for the crawl. The readers of windows, texts and pictures leave a branch at its first
 * hidden node, and they share a notion of the nearest window above a node. Two of the functions
 * also probe with a finger: they put it down, ask the touch dispatcher who claims it, and cancel
 * it before they return. Nothing is cached here, so an answer holds for the moment of the call.
 */
#include "desktop/crawl/OnTheScreen.h"

#include <algorithm>

#include "Game/battle/view/scenes/Vey_LayerFightScene.h"
#include "Game/pvp/data/Zan_GroupData.h"
#include "Game/ui/RunningScene.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "Game/ui/view/MessageBoxes.h"
#include "Game/ui/view/Zan_LayerWindow.h"
#include "desktop/crawl/GameWays.h"
#include "desktop/crawl/Place.h"
#include "desktop/crawl/Targets.h"
#include "desktop/headless/Finger.h"
#include "engine/controls/ScrollView.h"
#include "engine/controls/TextField.h"
#include "engine/layout/Shield.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/TouchDispatcher.h"

namespace desktop::crawl {
namespace {

/// How many controls of that name the node holds, itself counted.
int controlsNamed(const Node& node, const std::string& name) {
    int count = 0;
    if (const auto* control = dynamic_cast<const Tappable*>(&node); control && control->getSelector() == name)
        ++count;
    // Hidden nodes count too, unlike in the walks below that stop at them.
    for (const Ref<Node>& child : node.getChildren()) count += controlsNamed(*child, name);
    return count;
}

/// How much of the screen a window may cover and still be a button.
constexpr float mostOfTheScreenForAButton = 1.0f / 16;

// An outer window comes before the windows inside it, since the node is added before its children
// are walked.
void addShownWindows(const Node& node, std::vector<const Zan_LayerWindow*>& windows) {
    if (!node.isVisible()) return;
    if (const auto* window = dynamic_cast<const Zan_LayerWindow*>(&node)) windows.push_back(window);
    for (const Ref<Node>& child : node.getChildren()) addShownWindows(*child, windows);
}

/// Whether a finger put down there is claimed by the layer; it is lifted off again without a tap.
bool takesTheTouch(const engine::Layer& layer, Point point) {
    // The claimants have to be read while the finger is down; they are kept in a list of their
    // own, so the search can wait until the touch is cancelled.
    Finger::touch(engine::TouchPhase::began, point);
    const std::vector<engine::Layer*> claimants = engine::touchDispatcher().claimants(0);
    Finger::touch(engine::TouchPhase::cancelled, point);
    return std::ranges::find(claimants, &layer) != claimants.end();
}

/// What a window draws itself, its pictures and captions, without the windows inside it.
void addOwnFace(const Node& node, std::string& face) {
    // The bar after each piece keeps the pieces apart: captions 1 and 23 give "1|23|", while 12
    // and 3 give "12|3|", so the two faces differ.
    if (!node.isVisible()) return;
    if (const auto* label = dynamic_cast<const engine::Label*>(&node)) face += label->getText() + "|";
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node); sprite && sprite->getFrame())
        face += sprite->getFrame()->getName() + "|";
    for (const Ref<Node>& child : node.getChildren()) {
        // An inner window has its own entry in `windowFaces`, so a change in it does not make the
        // outer one look redrawn.
        if (!dynamic_cast<const Zan_LayerWindow*>(child.get())) addOwnFace(*child, face);
    }
}

/// A short line of the kind that the field takes.
std::string_view sampleLine(engine::InputMode mode) {
    using engine::InputMode;
    if (mode == InputMode::number || mode == InputMode::phone || mode == InputMode::decimal) return "12";
    if (mode == InputMode::email || mode == InputMode::url || mode == InputMode::ascii) return "abc12";
    return "你好呀";
}

}  // namespace

std::string plainClass(std::string name) {
    constexpr std::string_view anonymous = "(anonymous namespace)::";
    // Removes each occurrence, not just the first: "a::(anonymous namespace)::B" becomes "a::B".
    // The name shrinks every time, so the loop ends.
    for (size_t at; (at = name.find(anonymous)) != std::string::npos;) name.erase(at, anonymous.size());
    return name;
}

bool promisesAnAct(std::string_view caption) {
    return std::ranges::any_of(promises,
                               [&](std::string_view word) { return caption.find(word) != caption.npos; });
}

// The wider of the two tests: a caption that promises an act passes here as well.
bool actsOnTheChoice(std::string_view caption) {
    return promisesAnAct(caption) || std::ranges::any_of(actsOnAChoice, [&](std::string_view word) {
               return caption.find(word) != caption.npos;
           });
}

std::string textsIn(const Node& node) {
    std::string text;
    if (!node.isVisible()) return text;
    if (const auto* label = dynamic_cast<const engine::Label*>(&node)) text += label->getText();
    for (const Ref<Node>& child : node.getChildren()) {
        const std::string inner = textsIn(*child);
        // A space goes only between two texts that are not empty: a label "A" with children "" and
        // "B" gives "A B".
        if (!inner.empty() && !text.empty()) text += ' ';
        text += inner;
    }
    return text;
}

std::string picturesIn(const Node& node) {
    std::string names;
    if (!node.isVisible()) return names;
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node); sprite && sprite->getFrame())
        names += sprite->getFrame()->getName();
    for (const Ref<Node>& child : node.getChildren()) {
        const std::string inner = picturesIn(*child);
        if (!inner.empty() && !names.empty()) names += ' ';
        names += inner;
    }
    return names;
}

std::vector<std::string> windowsOf(const Node& node) {
    std::vector<std::string> windows;
    // The walk starts at the node itself, so a window is the first of its own windows.
    for (const Node* at = &node; at; at = at->getParent()) {
        if (const auto* window = dynamic_cast<const Zan_LayerWindow*>(at))
            windows.push_back(classOf(*window));
    }
    return windows;
}

std::string windowOf(const Node& node) {
    const auto* window = node.findAncestor<Zan_LayerWindow>();
    // A node that is a window answers with its own class, not with that of the window around it.
    // Outside any window the scene's class stands in, and "-" when no scene runs.
    if (const auto* itself = dynamic_cast<const Zan_LayerWindow*>(&node)) window = itself;
    return window ? classOf(*window) : engine::runningScene() ? classOf(*engine::runningScene()) : "-";
}

// A node counts as inside itself. With a null ancestor the climb runs off the root and the answer
// is no.
bool isInside(const Node* node, const Node* ancestor) {
    while (node && node != ancestor) node = node->getParent();
    return node != nullptr;
}

std::string partOf(const Node& control) {
    const auto* window = control.findAncestor<Zan_LayerWindow>();
    const auto* holder = window ? window->findAncestor<Zan_LayerWindow>() : nullptr;
    // A window that is its holder's current sub layer goes by its own name alone. Another window A
    // held by B is told as "A in B", which keeps its controls apart from those of A elsewhere.
    if (!holder || holder->getSubLayer() == window) return windowOf(control);
    return fmt::format("{} in {}", classOf(*window), classOf(*holder));
}

bool isOfABar(const Node& node) {
    for (const Node* at = &node; at; at = at->getParent()) {
        if (dynamic_cast<const Zan_LayerWindow*>(at) && classOf(*at) == "Zan_LayerRoleInfoHeader")
            return true;
        // The tag counts only on a direct child of the scene; the same number on a deeper node
        // means no bar.
        if (at->getParent() == engine::runningScene() && at->getTag() == Tag::commandBar) return true;
    }
    return false;
}

bool awaitsTheServer() {
    const Scene* scene = engine::runningScene();
    const Node* toast = scene && runningSceneHas(Tag::toast) ? scene->getChildByTag(Tag::toast) : nullptr;
    if (toast && textsIn(*toast).find(matching) != std::string::npos) return true;
    return std::ranges::any_of(Screen().controls(), [](const Tappable* control) {
        // The caption needs only to contain the words, while the selector has to match in full.
        return textsIn(*control).find(leavesTheMatch) != std::string::npos ||
               control->getSelector() == stopsTheFlight;
    });
}

bool aListScrolls() {
    return std::ranges::any_of(Screen().controls(), [](const Tappable* control) {
        // Climbs through nested lists, as a list at rest may itself be carried along by an outer
        // one that moves.
        for (const auto* list = control->findAncestor<ScrollView>(); list;
             list = list->findAncestor<ScrollView>())
            if (list->isMoving()) return true;
        return false;
    });
}

const Vey_LayerFightScene* fightOnScreen() {
    const Scene* scene = engine::runningScene();
    if (!scene) return nullptr;
    // Looks only at the scene's direct children, so a fight nested deeper is not found.
    for (const Ref<Node>& child : scene->getChildren()) {
        if (const auto* fight = dynamic_cast<const Vey_LayerFightScene*>(child.get())) return fight;
    }
    return nullptr;
}

std::string faceOfTheCell(const Tappable& control, const ScrollView& list) {
    // Climbs to the node that lies directly in the list's container, which may be the control
    // itself. A control that is not under that container ends at null and has no face.
    const Node* cell = &control;
    while (cell && cell->getParent() != list.getContainer()) cell = cell->getParent();
    // The control counts as one, so more than one means that the cell's face would not tell it
    // from its namesakes.
    if (!cell || controlsNamed(*cell, control.getSelector()) > 1) return {};
    const std::string pictures = picturesIn(*cell), texts = textsIn(*cell);
    return pictures.empty() || texts.empty() ? pictures + texts : pictures + " " + texts;
}

void windowsDrawn(std::vector<std::string>& windows, const Node* node) {
    // The wait box ends the walk of its branch, so windows inside it are not added either.
    if (!node || !node->isVisible() || dynamic_cast<const Zan_MessageBox3*>(node)) return;
    if (const auto* window = dynamic_cast<const Zan_LayerWindow*>(node)) {
        std::string name = plainClass(classOf(*window));
        // Names already in the list stay and are not repeated, so one list can gather the windows
        // of many frames.
        if (std::ranges::find(windows, name) == windows.end()) windows.push_back(std::move(name));
    }
    for (const Ref<Node>& child : node->getChildren()) windowsDrawn(windows, child.get());
}

Reach reachOf(const Screen& screen, const Tappable& control) {
    const Point point = screen.pointOf(&control);
    // The finger stays down until the claimants have been gone through; cancelling it earlier
    // would leave none of this touch to look at.
    Finger::touch(engine::TouchPhase::began, point);
    // What moves or is drawn beside its touch area is tried all the same: a tap shows what it does.
    Reach reach{.reached = !screen.whyUnreached(&control, point).ends_with("takes the touch")};
    for (const engine::Layer* layer : engine::touchDispatcher().claimants(0)) {
        const auto* shield = dynamic_cast<const engine::Shield*>(layer);
        // A shield that holds the control belongs to the control's own window and does not hide
        // it. Of several foreign unseen shields the last one is named.
        if (!reach.reached && shield && shield->getOpacity() == 0 && !isInside(&control, shield))
            reach.unseenShield = windowOf(*shield);
    }
    Finger::touch(engine::TouchPhase::cancelled, point);
    return reach;
}

std::vector<WindowButton> windowButtons(const Screen& screen) {
    std::vector<WindowButton> buttons;
    const engine::Size whole = engine::windowSize();
    const std::vector<Tappable*> controls = screen.controls();
    std::vector<const Zan_LayerWindow*> windows;
    if (const Scene* scene = engine::runningScene()) addShownWindows(*scene, windows);
    for (const Zan_LayerWindow* window : windows) {
        if (!window->isTouchEnabled() || !window->isRunning() || window->getTag() == Tag::toast) continue;
        // The area decides, not the shape: on a screen of 1280 by 720 the limit is 921600 / 16 =
        // 57600, so a window of 240 by 240 still passes.
        const Rect drawn = screen.pictureOf(window);
        if (drawn.empty() ||
            drawn.size.width * drawn.size.height > whole.width * whole.height * mostOfTheScreenForAButton)
            continue;
        // A window with a control inside is left to that control, which the crawl finds among the
        // screen's controls.
        if (std::ranges::any_of(controls, [&](const Tappable* control) { return isInside(control, window); }))
            continue;
        // A button takes a touch at its middle, and none far from it, as a pop-up's shield does.
        const Point middle = screen.pointOf(window);
        // Picks the corner across the screen, 2 units in from the edges: for a middle at (100,
        // 600) on 1280 by 720 that is (1278, 2).
        const Point far{middle.x < whole.width / 2 ? whole.width - 2 : 2,
                        middle.y < whole.height / 2 ? whole.height - 2 : 2};
        if (takesTheTouch(*window, middle) && !takesTheTouch(*window, far))
            buttons.push_back({window, targetOfWindow(screen, *window)});
    }
    return buttons;
}

std::map<std::string, std::string> windowFaces() {
    std::vector<const Zan_LayerWindow*> windows;
    if (const Scene* scene = engine::runningScene()) addShownWindows(*scene, windows);
    std::map<std::string, std::string> faces;
    // Windows of one class share an entry, their faces joined in tree order. A window that draws
    // nothing still gets an empty entry, so a later picture in it shows as a change.
    for (const Zan_LayerWindow* window : windows) addOwnFace(*window, faces[classOf(*window)]);
    return faces;
}

std::set<std::string> redrawnWindows(const std::map<std::string, std::string>& then,
                                     const std::map<std::string, std::string>& now) {
    std::set<std::string> redrawn;
    for (const auto& [window, face] : then) {
        // A window that has closed since is not redrawn, and neither is one that has newly opened.
        if (const auto found = now.find(window); found != now.end() && found->second != face)
            redrawn.insert(window);
    }
    return redrawn;
}

std::set<std::string> changedParts(const std::vector<std::string>& first,
                                   const std::vector<std::string>& second) {
    std::set<std::string> parts;
    // The first word of a line names its node. "n7 x=1" against "n7 x=2" differs both ways but
    // gives "n7" once; a line without a space is taken whole.
    for (const std::string& line : without(first, second)) parts.insert(line.substr(0, line.find(' ')));
    for (const std::string& line : without(second, first)) parts.insert(line.substr(0, line.find(' ')));
    return parts;
}

std::map<std::string, std::vector<std::string>> typingOf(const Screen& screen) {
    std::map<std::string, std::vector<std::string>> typing;
    for (const Node* node : screen.frontFirst()) {
        const auto* field = dynamic_cast<const engine::TextField*>(node);
        // A field that already holds text is left alone, and a window with no empty field gets no
        // entry.
        if (!field || !field->getText().empty()) continue;
        std::vector<std::string>& steps = typing[windowOf(*field)];
        // Each pair goes in front of the earlier ones, so the steps run against the walk: fields
        // met as A, then B, are typed B first and A last. The tap has to come right before its
        // line.
        steps.insert(steps.begin(), {"tap " + targetOfField(screen, *field),
                                     "type " + inQuotes(sampleLine(field->getInputMode()))});
    }
    return typing;
}

bool sendsTheField(const Tappable& control, std::string_view caption) {
    return std::ranges::any_of(sendsWhatIsTyped, [&](std::string_view word) {
        // The word may stand in the selector instead, which also catches a send button drawn as a
        // picture with no caption.
        return caption.find(word) != caption.npos || control.getSelector().find(word) != std::string::npos;
    });
}

CountOnTheMap countOnTheMap(const Screen& screen) {
    for (const Node* node : screen.frontFirst()) {
        const auto* window = dynamic_cast<const Zan_LayerWindow*>(node);
        // The parent is handed back as the map, so a count without one is passed over.
        if (!window || !window->getParent() ||
            std::ranges::find(countsToTheStart, classOf(*window)) == std::end(countsToTheStart))
            continue;
        // The first match in front-to-back order wins. The words start with a space because they
        // are appended to a key.
        return {window, window->getParent(), fmt::format(" before {} ends", classOf(*window))};
    }
    return {};
}

std::string windowBeneathSaid() {
    const MainSceneLayer* main = MainSceneLayer::running();
    const Zan_LayerWindow* shown = main ? main->getSubLayer() : nullptr;
    return shown ? " over " + classOf(*shown) : std::string();
}

std::string partySaid() {
    // `isAlive` comes first, so the instance is not asked for while there is none. A ranked party
    // of three gives " in a party of 3, ranked".
    if (!Zan_GroupData::isAlive() || !Zan_GroupData::getInstance()->isInParty()) return {};
    const Zan_GroupData& party = *Zan_GroupData::getInstance();
    return fmt::format(" in a party of {}{}", party.getMembers().size(),
                       party.getTeamType() == GroupType::ranked ? ", ranked" : "");
}

}  // namespace desktop::crawl
