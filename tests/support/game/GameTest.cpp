/*
 * Puts a test in the place of the server: it takes waiting requests out of the client before they
 * go anywhere, delivers replies to it and reads the texts on the screen. The request helpers all
 * go through takeSent(), which empties the queue, so each request is seen by one of them once.
 * Faults in replies are gathered during the test and reported when the fixture is destroyed.
 */
#include "tests/support/game/GameTest.h"

#include "Common/net/SocketClient.h"
#include "Common/net/SocketHeartBit.h"
#include "Common/xml/Zan_Aescypt.h"
#include "Common/xml/Zan_XmlReader.h"
#include "Game/ui/RunningScene.h"
#include "Game/ui/view/MessageBoxes.h"
#include "desktop/journey/Screen.h"
#include "engine/nodes/Label.h"
#include "sandbox/Hex.h"

namespace {

// Drops spaces and the bar between requests and ignores case, so "5015 00000009 01" equals
// "50150000000901". The character is unsigned because std::isspace is undefined for negative
// values.
std::string digitsOf(std::string_view hex) {
    std::string digits;
    for (const unsigned char character : hex) {
        if (!std::isspace(character) && character != '|')
            digits += static_cast<char>(std::tolower(character));
    }
    return digits;
}

// Skips empty lines and puts the line break between lines, so the text never starts or ends with
// one of its own.
void addLine(std::string& text, const std::string& line) {
    if (!line.empty()) text += (text.empty() ? "" : "\n") + line;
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
    // Bad hex has already failed the test; the empty buffer lets it run on.
    return bytes.value_or(SerBuffer{});
}

HexText hexOf(const SerBuffer& bytes) {
    return {sandbox::toHex(bytes.bytes())};
}

GameTest::GameTest() {
    // The observer holds this fixture, so the destructor has to take it off again.
    setReplyFaultObserver([this](const std::string& fault) { replyFaults_.push_back(fault); });
    scene();
}

GameTest::~GameTest() {
    // The scenes first: a window that leaves may still turn to a manager.
    engine::director().reset();
    engine::releaseKeptObjects();
    // The managers go while the observer is still set, so a fault raised on the way out is
    // recorded too.
    destroyAllSingletons();
    setJavaBridge(nullptr);
    setReplyFaultObserver({});
    for (const std::string& fault : replyFaults_) ADD_FAILURE() << fault;
}

std::vector<sandbox::SeenRequest> GameTest::takeSent() {
    std::vector<sandbox::SeenRequest> requests;
    for (SocketRequest& request : SocketClient::getInstance()->takeWaitingRequests()) {
        SerBuffer& frame = request.buffer;
        MessageId id = 0;
        // The id is the last field of the header. With a header of, say, ten bytes, the seek goes
        // to 8, the read takes two bytes and the rest, from 10 on, is the fields.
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

// Searches from the back, so the latest of several requests with this id wins. The others are
// taken from the queue as well and cannot be checked afterwards.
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
    // Requests the test has not looked at yet are set aside, the beat is thrown away, and they are
    // put back in their old order before the answer arrives.
    std::vector<SocketRequest> earlier = client->takeWaitingRequests();
    client->getHeartBit().cs_account_heart();
    client->takeWaitingRequests();
    for (SocketRequest& request : earlier) client->Send(std::move(request));
    receive(AccountHeartResult{seconds});
}

std::string GameTest::toastText() {
    return textIn(scene()->getChildByTag(Tag::toast));
}

std::string GameTest::boxText() {
    return textIn(scene()->getChildByTag<Zan_MessageBox2>(Tag::messageBox));
}

// Both kinds of box sit under the same tag, so the type tells them apart: this one means waiting,
// while boxText() reads the other.
bool GameTest::isWaiting() {
    return scene()->getChildByTag<Zan_MessageBox3>(Tag::messageBox) != nullptr;
}

// Gives a label's own text and then that of its children, one per line. A hidden node hides
// everything below it, and a missing one gives an empty text, so callers need not check.
std::string GameTest::textIn(const Node* node) {
    if (!node || !node->isVisible()) return {};
    const auto* label = dynamic_cast<const Label*>(node);
    std::string text = label ? label->getText() : "";
    for (const Node* child : node->getChildren()) addLine(text, textIn(child));
    return text;
}

std::string GameTest::shownText() {
    std::string text;
    for (const std::string& line : desktop::Screen().texts()) addLine(text, line);
    return text;
}

void GameTest::tapButton(const std::string& captionOrName) {
    const desktop::Screen screen;
    const Node* target = screen.find({.text = captionOrName});
    // The second search, by caption, runs only if the first finds nothing, so a match there wins
    // over a caption of the same text.
    if (!target) target = screen.find({.text = captionOrName, .isCaption = true});
    ASSERT_TRUE(target) << "no \"" << captionOrName << "\" among:\n" << shownText();
    tap(screen.pointOf(target));
}

// Takes plain XML and encrypts it, and stores it under the file name that Zan_XmlReader derives
// from the given one.
void GameTest::writeTable(std::string_view file, std::string xml) {
    writeFile(Zan_XmlReader::parseFileName(file), Zan_Aescypt::encrypt_stream(std::move(xml)));
}
