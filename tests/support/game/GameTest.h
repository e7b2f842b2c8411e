// The fixture of the game's tests: no singleton, an empty running scene, and no network. Requests are
// kept for the test to look at, and the test plays the server:
//
//     manager->cs_ger_up_rank(1, 2);
//     EXPECT_EQ(sentHex(), "28B8 0000000000000001 0000000000000002");
//     receive(GerUpRankResult{.result = 3});
//     EXPECT_EQ(toastText(), "升品失败,金币不足");
#pragma once

#include "Common/Engine.h"
#include "Common/net/Messaging.h"
#include "Common/net/ReplyFaults.h"
#include "desktop/PlainBridge.h"
#include "sandbox/Sandbox.h"
#include "tests/support/engine/EngineTest.h"

/// Equals a text with the same hex digits, whatever their case and the blanks and bars between them.
struct HexText {
    std::string text;
    bool operator==(std::string_view other) const;
};
void PrintTo(const HexText& hex, std::ostream* out);

/// Fails the test if the text is not hex.
SerBuffer bytesOf(std::string_view hex);
HexText hexOf(const SerBuffer& bytes);

template <Vey_ServerData Record>
HexText hexOf(const Record& record) {
    return hexOf(sandbox::encode(record));
}

/// Fails the test unless the bytes are exactly one record.
template <Vey_ServerData Record>
Record decoded(SerBuffer bytes) {
    Record record{};
    EXPECT_TRUE(readFields(bytes, record)) << "the record is cut short";
    EXPECT_EQ(bytes.remaining(), 0u) << "bytes are left over";
    return record;
}

class GameTest : public engine::EngineTest {
protected:
    GameTest();
    ~GameTest() override;

    // Each of these takes the requests that were sent since the last of them was called.

    /// The id and the fields of each, with a bar between two requests.
    HexText sentHex();
    std::vector<MessageId> sentIds();
    /// The last one with the id. Fails the test if there is none.
    template <Vey_ServerData Message>
    Message sent(MessageId id = Message::id) {
        return decoded<Message>(lastSent(id));
    }

    // Each of these calls every handler of the reply at once. No frame passes.

    template <Vey_ServerData Message>
    void receive(const Message& reply) {
        receive(Message::id, reply);
    }
    template <Vey_ServerData Message>
    void receive(MessageId id, const Message& reply) {
        receiveBytes(id, sandbox::encode(reply));
    }
    /// The fields alone.
    void receiveHex(MessageId id, std::string_view fields) { receiveBytes(id, bytesOf(fields)); }
    void receiveBytes(MessageId id, SerBuffer fields);

    /// A reply that was cut short or left bytes undecoded fails the test, unless it is taken here.
    std::vector<std::string> takeReplyFaults() { return std::exchange(replyFaults_, {}); }
    /// The server's clock is 0 until this is called, and then runs with the frames.
    void setServerTime(uint32_t seconds);

    /// Empty when there is no toast.
    std::string toastText();
    /// What the confirm box shows, captions included, a line for each label. Empty when there is no box.
    std::string boxText();
    bool isWaiting();
    /// A line for each visible label under the node, on the screen or not.
    static std::string textIn(const Node* node);
    /// A line for each text that a player would see now.
    static std::string shownText();
    /// The first descendant that a layout gave this name.
    template <class T = Node>
    static T* part(const Node* root, std::string_view name) {
        for (Node* child : root->getChildren()) {
            if (child->getLayoutName() == name) return dynamic_cast<T*>(child);
            if (T* found = part<T>(child, name)) return found;
        }
        return nullptr;
    }
    /// Touches the screen where a journey's `tap` would: by selector, member name or caption.
    void tapButton(const std::string& captionOrName);

    /// Puts this table in place of the package's, which writeFile cannot: the scrambled twin comes first.
    void writeTable(std::string_view file, std::string xml);

    PlainBridge& bridge() { return *bridge_; }

private:
    virtual std::vector<sandbox::SeenRequest> takeSent();
    SerBuffer lastSent(MessageId id);

    std::shared_ptr<PlainBridge> bridge_ = PlainBridge::install();
    std::vector<std::string> replyFaults_;
};
