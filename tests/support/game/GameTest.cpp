#include "tests/support/game/GameTest.h"

#include "Common/net/SocketClient.h"
#include "Common/net/SocketHeartBit.h"
#include "Game/ui/RunningScene.h"
#include "Game/ui/view/MessageBoxes.h"
#include "engine/controls/Tappable.h"
#include "engine/nodes/Label.h"
#include "sandbox/Hex.h"

namespace {

std::string digitsOf(std::string_view hex) {
    std::string digits;
    for (const unsigned char character : hex) {
        if (!std::isspace(character) && character != '|')
            digits += static_cast<char>(std::tolower(character));
    }
    return digits;
}

/// In the order they are drawn.
void visitShown(const Node& node, const std::function<void(const Node&)>& visit) {
    if (!node.isVisible()) return;
    visit(node);
    std::vector<Ref<Node>> children = node.getChildren();
    std::ranges::stable_sort(children, {}, [](const Ref<Node>& child) { return child->getZOrder(); });
    for (const Ref<Node>& child : children) visitShown(*child, visit);
}

}  // namespace

bool HexText::operator==(std::string_view other) const {
    return digitsOf(text) == digitsOf(other);
}

void PrintTo(const HexText& hex, std::ostream* out) {
    *out << '"' << hex.text << '"';
}

SerBuffer bytesOf(std::string_view hex) {
    const std::optional<SerBuffer> bytes = sandbox::fromHex(hex);
    EXPECT_TRUE(bytes) << "not pairs of hex digits: " << hex;
    return bytes.value_or(SerBuffer{});
}

HexText hexOf(const SerBuffer& bytes) {
    return {sandbox::toHex(bytes.bytes())};
}

GameTest::GameTest() {
    setReplyFaultObserver([this](const std::string& fault) { replyFaults_.push_back(fault); });
    scene();
}

GameTest::~GameTest() {
    // The scenes first: a window that leaves may still turn to a manager.
    engine::director().reset();
    engine::releaseKeptObjects();
    destroyAllSingletons();
    setJavaBridge(nullptr);
    setReplyFaultObserver({});
    for (const std::string& fault : replyFaults_) ADD_FAILURE() << fault;
}

std::vector<sandbox::SeenRequest> GameTest::takeSent() {
    std::vector<sandbox::SeenRequest> requests;
    for (auto& [frame] : SocketClient::getInstance()->takeWaitingRequests()) {
        MessageId id = 0;
        frame.seek(requestHeaderBytes - sizeof id);
        frame.ReadUINT16(id);
        requests.push_back({id, frame.rest()});
    }
    return requests;
}

HexText GameTest::sentHex() {
    std::string text;
    for (const auto& [id, fields] : takeSent())
        text += fmt::format("{}{:04x} {}", text.empty() ? "" : " | ", id, hexOf(fields).text);
    return {text};
}

std::vector<MessageId> GameTest::sentIds() {
    std::vector<MessageId> ids;
    for (const sandbox::SeenRequest& request : takeSent()) ids.push_back(request.id);
    return ids;
}

SerBuffer GameTest::lastSent(MessageId id) {
    const std::vector<sandbox::SeenRequest> requests = takeSent();
    const auto found =
        std::find_if(requests.rbegin(), requests.rend(), [id](auto& one) { return one.id == id; });
    if (found != requests.rend()) return found->fields;
    ADD_FAILURE() << "request " << id << " was not sent";
    return {};
}

void GameTest::receiveBytes(MessageId id, SerBuffer fields) {
    SocketClient::deliver({id, std::move(fields)});
}

void GameTest::setServerTime(uint32_t seconds) {
    // The heartbeat believes only the answer to a beat, which the test is not to see among its requests.
    SocketClient* client = SocketClient::getInstance();
    std::vector<SocketRequest> earlier = client->takeWaitingRequests();
    client->getHeartBit().cs_account_heart();
    client->takeWaitingRequests();
    for (SocketRequest& request : earlier) client->Send(std::move(request));
    receive(AccountHeartResult{seconds});
}

std::string GameTest::toastText() {
    const Node* toast = scene()->getChildByTag(Tag::toast);
    return toast ? shownText(toast) : "";
}

std::string GameTest::boxText() {
    const Node* box = scene()->getChildByTag<Zan_MessageBox2>(Tag::messageBox);
    return box ? shownText(box) : "";
}

bool GameTest::isWaiting() {
    return scene()->getChildByTag<Zan_MessageBox3>(Tag::messageBox) != nullptr;
}

std::string GameTest::shownText(const Node* root) {
    std::string text;
    visitShown(root ? *root : *scene(), [&text](const Node& node) {
        const auto* label = dynamic_cast<const Label*>(&node);
        if (label && !label->getText().empty()) text += (text.empty() ? "" : "\n") + label->getText();
    });
    return text;
}

void GameTest::tapButton(std::string_view captionOrSelector) {
    const Node* topmost = nullptr;
    visitShown(*scene(), [&](const Node& node) {
        const auto* control = dynamic_cast<const engine::Tappable*>(&node);
        if (control &&
            (control->getSelector() == captionOrSelector || shownText(control) == captionOrSelector))
            topmost = control;
    });
    ASSERT_TRUE(topmost) << "no control \"" << captionOrSelector << "\" among:\n" << shownText();
    tap(topmost);
}
