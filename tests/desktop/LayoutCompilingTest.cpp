// A kept layout is compiled: its names numbered, its values read and its nodes' kinds asked once. Every
// layout of the package must come out of that form, at its first opening and at a later one, as the reading
// of its elements as they stand gives it.
#include <typeinfo>

#include "Common/GameApplication.h"
#include "Common/Singleton.h"
#include "desktop/headless/Folders.h"
#include "engine/controls/Tappable.h"
#include "engine/layout/Layout.h"
#include "engine/layout/Timelines.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "tests/support/engine/EngineTest.h"

namespace desktop {
namespace {

using namespace engine;

/// The layouts are compared in shares, so that each case stays short on a busy machine.
class LayoutCompilingTest : public EngineTest, public testing::WithParamInterface<int> {
public:
    static constexpr int shares = 4;

protected:
    LayoutCompilingTest() { GameApplication::configure(); }
    ~LayoutCompilingTest() override {
        compileLayouts(true);
        destroyAllSingletons();
    }
};

/// A line for each node: its kind, name and everything that the reader sets, indented by depth.
void describe(const Node& node, int depth, std::string& out) {
    out += fmt::format(
        "{:{}}{} '{}' tag {} z {} at {},{} size {}x{} anchor {},{} ignores {} scale {},{} turn {} "
        "colour {},{},{} opacity {} visible {} clips {}",
        "", depth * 2, typeid(node).name(), node.getLayoutName(), node.getTag(), node.getZOrder(),
        node.getPosition().x, node.getPosition().y, node.getContentSize().width, node.getContentSize().height,
        node.getAnchor().x, node.getAnchor().y, node.ignoresAnchor(), node.getScaleX(), node.getScaleY(),
        node.getRotation(), node.getColor().r, node.getColor().g, node.getColor().b, node.getOpacity(),
        node.isVisible(), node.clipsChildren());
    if (const auto* layer = dynamic_cast<const Layer*>(&node))
        out += fmt::format(" priority {} swallows {}", layer->getTouchPriority(), layer->swallowsTouches());
    if (const auto* control = dynamic_cast<const Tappable*>(&node)) {
        out += fmt::format(" tap '{}' enabled {} selected {}", control->getSelector(), control->isEnabled(),
                           control->isSelected());
    }
    if (const auto* label = dynamic_cast<const Label*>(&node))
        out += fmt::format(" text '{}' font {}", label->getText(), label->getFontSize());
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node))
        out += fmt::format(" frame '{}'", sprite->getFrame() ? sprite->getFrame()->getName() : "");
    out += '\n';
    for (const Ref<Node>& child : node.getChildren()) describe(*child, depth + 1, out);
}

std::string described(const std::string& layout) {
    const Layout read = readLayout(layout);
    if (!read) return "nothing";
    std::string out;
    describe(*read.root, 0, out);
    if (read.timelines) out += fmt::format("playing '{}'\n", read.timelines->getRunningName());
    return out;
}

TEST_P(LayoutCompilingTest, EveryLayoutComesOutOfItsCompiledFormAsItsElementsRead) {
    const std::vector<std::string> layouts = builtLayouts();
    ASSERT_GT(layouts.size(), 100u);
    setScreen({640, 960});
    size_t compared = 0, shared = 0;
    for (auto index = static_cast<size_t>(GetParam()); index < layouts.size(); index += shares) {
        const std::string& layout = layouts[index];
        const LogWatch log;
        compileLayouts(false);
        const std::string asWritten = described(layout);
        compileLayouts(true);
        EXPECT_EQ(described(layout), asWritten) << layout << ", at its first opening";
        EXPECT_EQ(described(layout), asWritten) << layout << ", kept";
        compared += asWritten != "nothing";
        ++shared;
    }
    EXPECT_EQ(compared, shared);
}

INSTANTIATE_TEST_SUITE_P(Shares, LayoutCompilingTest, testing::Range(0, LayoutCompilingTest::shares));

}  // namespace
}  // namespace desktop
