// Reads layouts from text, with a theme and a 40x20 picture "wide.png" of the test's own.
#pragma once

#include <map>

#include "engine/layout/Layout.h"
#include "tests/support/engine/EngineTest.h"

namespace engine {

// The fixture is itself the owner it passes to readLayout, so names and taps end up in its own
// members.
class LayoutTest : public EngineTest, public LayoutOwner {
protected:
    LayoutTest() {
        setTheme("");
        writePicture("wide.png", 40, 20);
    }

    void setTheme(const std::string& definitions) {
        writeFile("ccbfiles/theme.xml", "<theme>" + definitions + "</theme>");
    }

    void writePicture(std::string_view name, int width, int height) {
        EXPECT_TRUE(Image(width, height).savePng(writeFile(name, "")));
    }

    Layout read(std::string_view text) {
        // The file may be kept from an earlier reading; without dropping it the new text would not
        // be seen.
        writeFile("test.ccbi", text);
        dropLayoutCache();
        return readLayout("test.ccbi", this);
    }

    /// Reads the layout and puts it on the screen.
    Layout open(std::string_view text) {
        const Layout layout = read(text);
        show(layout.root);
        return layout;
    }

    template <class T = Node>
    T* member(const std::string& name) {
        // A name that was not bound makes at throw, and a node of another type than T gives null.
        return dynamic_cast<T*>(members_.at(name).get());
    }
    Rect bounds(const std::string& name) { return member(name)->getWorldBounds(); }

    void assignMember(std::string_view name, Node* node) override { members_[std::string(name)] = node; }
    Handler resolveSelector(std::string_view name) override {
        // The name is copied, as the view need not last until the tap.
        return [this, name = std::string(name)](Node*) { taps_.push_back(name); };
    }

    // Holds nodes beyond the life of their root; a name read again replaces the earlier node.
    std::map<std::string, Ref<Node>> members_;
    std::vector<std::string> taps_;
};

}  // namespace engine
