// Which texts and buttons a layout draws over each other, and which lie together by design.
#include "desktop/LayoutOverlaps.h"
#include "engine/layout/Layout.h"
#include "tests/support/engine/EngineTest.h"

namespace desktop {
namespace {

class LayoutOverlapsTest : public engine::EngineTest {
protected:
    /// Each in a file of its own, as the reader keeps what it has read.
    size_t overlapsOf(std::string_view content) {
        const std::string file = fmt::format("ccbfiles/test{}.ccbi", ++files_);
        writeFile(file, fmt::format(R"(<stack size="400">{}</stack>)", content));
        const engine::Ref<engine::Node> root = engine::readLayout(file).root;
        return root ? findOverlaps(*root).size() : 99;
    }

private:
    int files_ = 0;
};

TEST_F(LayoutOverlapsTest, TextsAndButtonsOverEachOtherAreFound) {
    const std::pair<std::string_view, size_t> cases[] = {
        {R"(<label text="胜利"/><label text="失败"/>)", 1},
        {R"(<button text="前往"/><button text="进入"/>)", 4},
        {R"(<label text="已报名"/><button text="报名"/>)", 2},
        // The alternative that the window does not show yet is hidden.
        {R"(<label text="胜利"/><label text="失败" visible="false"/>)", 0},
        // Side by side, or a caption inside its own button.
        {R"(<row gap="10"><label text="胜利"/><label text="失败"/></row>)", 0},
        {R"(<button text="报名" style="primary"/>)", 0},
        // Words on a pressed picture are its caption or its count; a picture under words is their backdrop.
        {R"(<item frame="gift.png" size="80"/><label text="9"/>)", 0},
        {R"(<sprite frame="row.png" size="300,60"/><label text="排名"/>)", 0},
        // A picture drawn over words hides them; one without a frame yet shows nothing.
        {R"(<label text="排名"/><sprite frame="row.png" size="300,60"/>)", 1},
        {R"(<label text="排名"/><sprite size="300,60"/>)", 0},
        // Nothing is counted outside a clip.
        {R"(<node size="40" clip="true"><label text="剪掉" pos="200,0"/></node><label text="外面" pos="200,0"/>)",
         0},
        // A text as wide as its words, where its alignment puts them in its box.
        {R"(<label text="左" width="300" align="left"/><label text="右" width="300" align="right"/>)", 0},
    };
    for (const auto& [content, count] : cases) EXPECT_EQ(overlapsOf(content), count) << content;
}

}  // namespace
}  // namespace desktop
