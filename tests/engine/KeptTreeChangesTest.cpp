// A kept frame follows any run of changes to the tree's shape: nodes lent to another parent and given back,
// z-orders, shades that fade, pop-ups that come and go. After each run the frame drawn from what was kept
// looks exactly as one drawn anew.
#include <random>

#include "engine/nodes/ColorLayer.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Renderer.h"
#include "tests/support/engine/EngineTest.h"

namespace engine {
namespace {

constexpr Size screen{120, 160};

/// A page under a slot with a pop-up in it, a header over both, and a bar over the whole scene.
struct Hub {
    Node* home = nullptr;
    Node* page = nullptr;
    Node* slot = nullptr;
    Node* popUp = nullptr;
    ColorLayer* shade = nullptr;
    Node* header = nullptr;
    Label* label = nullptr;
    Node* bar = nullptr;
    std::vector<Node*> squares;
};

Ref<Sprite> strip(Pixel colour) {
    return make<Sprite>(make<SpriteFrame>(make<Texture>(Image(20, 8, colour)), Rect{{}, {20, 8}}));
}

class KeptTreeChangesTest : public EngineTest {
protected:
    KeptTreeChangesTest() { setScreen(screen); }
    ~KeptTreeChangesTest() override { renderer().setScreenKeepsPixels(false); }

    /// Each of its own texture, so that the frame takes several batches.
    Node* square(Node& parent, Color colour, Point at, int zOrder = 0) {
        const auto shade = uint8_t(40 + hub_.squares.size() * 9);
        const Pixel pixel{uint8_t(colour.r ^ shade), uint8_t(colour.g ^ shade), colour.b, 255};
        Node* square = parent.addChild(
            make<Sprite>(make<SpriteFrame>(make<Texture>(Image(16, 16, pixel)), Rect{{}, {16, 16}})), zOrder);
        square->setAnchor({0, 0});
        square->setPosition(at);
        hub_.squares.push_back(square);
        return square;
    }

    void build() {
        hub_ = {};
        Node* root = show(make<Node>());
        hub_.home = root->addChild(make<Node>(), 0);
        hub_.page = hub_.home->addChild(make<Node>(), 0);
        for (int i = 0; i < 10; ++i)
            square(*hub_.page, i % 2 ? colors::green : colors::yellow,
                   {float(i % 5) * 22, float(i / 5) * 22 + 40});
        hub_.slot = hub_.home->addChild(make<Node>(), 99);
        hub_.popUp = hub_.slot->addChild(make<Node>());
        hub_.shade = hub_.popUp->addChild(make<ColorLayer>(Color{18, 10, 32}, 175, screen));
        square(*hub_.popUp, colors::red, {40, 70});
        hub_.header = hub_.home->addChild(make<Node>(), 100);
        hub_.header->setPosition({0, 130});
        square(*hub_.header, colors::red, {4, 4});
        hub_.label = hub_.header->addChild(make<Label>("96/120", 12));
        hub_.label->setPosition({60, 14});
        auto* energy = hub_.header->addChild(make<ProgressTimer>(strip({0, 0, 255, 255})));
        energy->setPosition({30, 8});
        energy->setPercentage(60);
        hub_.bar = show(make<Node>());
        for (int i = 0; i < 4; ++i) square(*hub_.bar, colors::green, {float(i) * 24 + 10, 2});
    }

    /// Lends a node to the pop-up's parent, just beneath the pop-up, where it stands on the screen as before.
    void lend(Node& node, Node& parent, Node& popUp) {
        const Ref<Node> kept = &node;
        const Point world = node.getParent()->toWorld(node.getPosition());
        node.removeFromParent(Cleanup::no);
        parent.addChild(kept, popUp.getZOrder());
        for (;;) {
            const auto& children = parent.getChildren();
            const auto at = std::ranges::find(children, kept.get(), &Ref<Node>::get);
            if ((at + 1 != children.end() && (at + 1)->get() == &popUp) || at == children.begin()) break;
            parent.swapChildren(kept.get(), (at - 1)->get());
        }
        node.setPosition(parent.toLocal(world));
    }

    void giveBack(Node& node, Node& home, int zOrder, Point position) {
        const Ref<Node> kept = &node;
        node.removeFromParent(Cleanup::no);
        home.addChild(kept, zOrder);
        node.setPosition(position);
    }

    /// One change, chosen by the number; its name goes to the trace.
    void change(std::mt19937& random, std::string& trace) {
        const auto pick = [&](size_t count) { return size_t(random() % count); };
        switch (pick(9)) {
            case 0:
                trace += " lend-header";
                if (hub_.header->getParent() == hub_.home) lend(*hub_.header, *hub_.slot, *hub_.popUp);
                break;
            case 1:
                trace += " header-home";
                if (hub_.header->getParent() != hub_.home) giveBack(*hub_.header, *hub_.home, 100, {0, 130});
                break;
            case 2:
                trace += " lend-bar";
                if (hub_.bar->getParent() != hub_.slot) lend(*hub_.bar, *hub_.slot, *hub_.popUp);
                break;
            case 3:
                trace += " bar-home";
                if (hub_.bar->getParent() == hub_.slot) giveBack(*hub_.bar, *scene(), 0, {0, 0});
                break;
            case 4:
                trace += " shade";
                hub_.shade->setOpacity(uint8_t(60 + pick(190)));
                break;
            case 5:
                trace += " pop-up-shown";
                hub_.popUp->setVisible(!hub_.popUp->isVisible());
                break;
            case 6: {
                Node* square = hub_.squares[pick(hub_.squares.size())];
                trace += " z-order";
                square->setZOrder(int(pick(5)) - 2);
                break;
            }
            case 7:
                trace += " text";
                hub_.label->setText(pick(2) ? "116/120" : "96/120");
                break;
            default: {
                Node* square = hub_.squares[pick(hub_.squares.size())];
                trace += " move";
                square->setPosition({float(pick(100)), float(pick(140))});
                break;
            }
        }
    }

    Hub hub_;
};

TEST_F(KeptTreeChangesTest, AFrameKeptThroughAnyRunOfChangesLooksAsOneDrawnAnew) {
    // Where the screen keeps what it showed, the kept frame is drawn over it around what changed.
    for (const bool keepsPixels : {false, true}) {
        renderer().setScreenKeepsPixels(keepsPixels);
        for (uint32_t seed = 1; seed <= 80; ++seed) {
            director().reset();
            setScreen(screen);
            build();
            screenshot();
            std::mt19937 random(seed);
            std::string trace;
            for (int step = 0; step < 6; ++step) {
                for (int i = int(random() % 3); i >= 0; --i) change(random, trace);
                trace += " |";
                const Image kept = screenshot();
                renderer().forgetKeptFrame();
                const Image fresh = screenshot();
                ASSERT_TRUE(kept.pixels == fresh.pixels)
                    << "seed " << seed << (keepsPixels ? ", over the frame before" : "") << ":" << trace;
            }
        }
    }
}

}  // namespace
}  // namespace engine
