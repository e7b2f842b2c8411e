/*
 * Builds the rows of the server choice and passes the chosen id back. onResetWnd turns the server
 * list into lines, each a heading or a pair of ids, and gives RowList a function that makes the
 * node for a line. A click on a server cell looks for the window among the cell's ancestors and
 * calls choose, which hands the id to the login screen and closes the window.
 */
#include "Game/login/view/Zan_SceneServerList.h"

#include "Common/text/Zan_TextMgr.h"
#include "Game/login/view/Zan_LayerFirstLogin.h"
#include "Game/ui/view/Widget.h"
#include "engine/nodes/Label.h"

namespace {

class Zan_NodeServerInfo : public Widget {
public:
    explicit Zan_NodeServerInfo(const ServerEntry& server) : serverId_(server.id) {
        loadLayout("ccbfiles/obj_gameserver.ccbi");
        // The labels are members that bind ties to the layout, so the layout has to be loaded
        // first.
        labels_.show(&server);
    }

private:
    void bind(LayoutBinder& layout) override {
        layout.member("ServerZone", labels_.zone);
        layout.member("ServerName", labels_.name);
        layout.member("ServerStatus", labels_.status);
        layout.button("onZoneNodeClick", [this] {
            if (auto* window = findAncestor<Zan_SceneServerList>()) window->choose(serverId_);
        });
    }

    ServerLabels labels_;
    int serverId_;
};

/// A heading, or two servers side by side.
struct Line {
    std::string heading;
    int left = Zan_ServerList::noServer;
    int right = Zan_ServerList::noServer;
};

void addSection(std::vector<Line>& lines, std::string_view headingId, const std::vector<int32_t>& ids) {
    lines.push_back({.heading = getText(headingId)});
    // Takes the ids in pairs: 7, 8, 9 become a line with 7 and 8, then one with 9 on the left and
    // noServer on the right.
    for (size_t index = 0; index < ids.size(); index += 2) {
        lines.push_back({.left = ids[index]});
        if (index + 1 < ids.size()) lines.back().right = ids[index + 1];
    }
}

std::vector<Line> linesOf(const Zan_ServerList& list) {
    std::vector<int32_t> allIds;
    for (const ServerEntry& server : list.getServers()) allIds.push_back(server.id);
    std::vector<Line> lines;
    // Without servers used before, this section is left out, heading included. A server used
    // lately shows up in both sections.
    if (!list.getLatestServerIDs().empty()) addSection(lines, "10000012", list.getLatestServerIDs());
    addSection(lines, "10000011", allIds);
    return lines;
}

Ref<Node> makeHeading(const std::string& text) {
    constexpr float fontSize = 28;
    const auto label = make<Label>();
    label->setFontSize(fontSize);
    label->setColor({255, 255, 0});
    label->setText(text);
    return label;
}

Ref<Node> makeLine(const Line& line, Size size, float cellWidth) {
    if (!line.heading.empty()) return makeHeading(line.heading);
    const auto row = make<Node>();
    row->setContentSize(size);
    // An id without an entry in the list adds no cell, and its half of the row stays blank.
    const auto addServer = [&](int id, float x) {
        if (const ServerEntry* server = Zan_ServerList::getInstance()->getServerListByID(id))
            row->addChild(make<Zan_NodeServerInfo>(*server))->setPosition({x, size.height / 2});
    };
    // Each cell sits half its width in from its edge: in a row of 600 with cells of 280, at 140
    // and 460.
    addServer(line.left, cellWidth / 2);
    addServer(line.right, size.width - cellWidth / 2);
    return row;
}

}  // namespace

Zan_SceneServerList::Zan_SceneServerList() {
    loadLayout("ccbfiles/gui_login_choosegs.ccbi");
}

void Zan_SceneServerList::bind(LayoutBinder& layout) {
    layout.member("ServerList", holder_);
    layout.button("onCloseClick", [this] { popLayer(Reset::no); });
}

void Zan_SceneServerList::onResetWnd() {
    // An empty entry is enough here, since this cell is built only to be measured.
    const Size cell = make<Zan_NodeServerInfo>(ServerEntry{})->getContentSize();
    const Size row{holder_->getContentSize().width, cell.height};
    list_.show(holder_, row, linesOf(*Zan_ServerList::getInstance()),
               [row, cell](const Line& line) { return makeLine(line, row, cell.width); });
}

void Zan_SceneServerList::choose(int serverId) {
    if (auto* screen = dynamic_cast<Zan_LayerFirstLogin*>(getLogicParent())) screen->setServerID(serverId);
    popLayer(Reset::no);
}
