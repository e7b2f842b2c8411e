// Every reply that any manager listens to, cut short and with hostile values. The sanitizers and the
// fixture's watch for logged errors do most of the judging.
#include <random>

#include "Common/net/AccountMessages.h"
#include "Common/net/SocketClient.h"
#include "Common/text/Format.h"
#include "Game/items/data/ItemManager.h"
#include "Game/login/LoadingList.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/player/data/Zan_RoleData.h"
#include "tests/support/game/SandboxTest.h"

namespace {

using Bytes = std::vector<uint8_t>;

constexpr uint8_t edgeBytes[] = {0x00, 0x7F, 0x80, 0xFF};

class HostileReplies : public SandboxTest {
protected:
    /// Loads the veteran, and keeps what the sandbox answered as samples of well-formed replies.
    HostileReplies() {
        connectAs(Profile::veteran);
        requestInitialData();
        SocketClient* client = SocketClient::getInstance();
        ids_ = client->registeredIds();
        std::erase(ids_, AccountKick::id);
        for (const MessageId id : ids_) {
            client->registerResponseObject(id, [this](SocketResponse& reply) { keep(reply); }, this);
        }
        settle();
        for (const MessageId id : ids_) client->unregisterResponseObject(id, this);
        sandbox_.setSilent(true);
    }

    void deliver(MessageId id, Bytes fields) {
        SocketClient::deliver({id, SerBuffer(std::move(fields))});
        takeReplyFaults();
    }

    /// Mostly zeros and small numbers, so that counts stay small and results often say "success".
    Bytes noise() {
        Bytes bytes(400);
        const unsigned zeros = 50 + dice_() % 45;
        for (uint8_t& byte : bytes) {
            if (dice_() % 100 < zeros) continue;
            byte = dice_() % 3 ? 1 + dice_() % 8 : edgeBytes[dice_() % std::size(edgeBytes)];
        }
        if (dice_() % 2) bytes[0] = dice_() % 2;
        return bytes;
    }

    /// What the player owns.
    static std::multiset<std::string> possessions() {
        std::multiset<std::string> owned{std::to_string(Zan_RoleData::getInstance()->getCoin())};
        for (const GerData* monster : Zan_GerManager::getInstance()->getGerDataArray()) {
            owned.insert(hexOf(*monster).text);
        }
        for (const ItemData* item : ItemManager::getInstance()->getItems()) {
            owned.insert(format("%d: %d x%d", item->itemUID, item->itemID, item->itemNumber));
        }
        return owned;
    }

    std::vector<MessageId> ids_;
    std::vector<std::pair<MessageId, Bytes>> samples_;
    std::mt19937 dice_{1};

private:
    void keep(const SocketResponse& reply) {
        const auto bytes = reply.buffer.bytes();
        samples_.emplace_back(reply.id, Bytes(bytes.begin(), bytes.end()));
    }
};

TEST_F(HostileReplies, AReplyCutAtAnyByteLosesNothing) {
    const auto before = possessions();
    ASSERT_GT(before.size(), 100u);
    for (const auto& [id, fields] : samples_) {
        for (size_t length = 0; length < fields.size(); ++length) {
            deliver(id, Bytes(fields.begin(), fields.begin() + length));
        }
        ASSERT_EQ(possessions(), before) << "reply " << id;
    }
    for (const MessageId id : ids_) {
        deliver(id, {});
        deliver(id, {0xFF, 0xFF});  // A count of 65,535 and no element, where a list comes first.
        ASSERT_EQ(possessions(), before) << "reply " << id;
    }
}

TEST_F(HostileReplies, AnyFieldOfARealReplyMayBeExtreme) {
    // Lists repeat their first records, so the front of a reply has every kind of field.
    constexpr size_t front = 160;
    for (const auto& [id, fields] : samples_) {
        SCOPED_TRACE(id);
        for (size_t at = 0; at < std::min(fields.size(), front); ++at) {
            Bytes changed = fields;
            changed[at] = edgeBytes[dice_() % std::size(edgeBytes)];
            if (at + 1 < changed.size() && dice_() % 2) changed[at + 1] = 0xFF;
            deliver(id, std::move(changed));
        }
        deliver(id, fields);
        runFrames();
    }
}

TEST_F(HostileReplies, NoiseUnderEveryIdIsSurvived) {
    constexpr int rounds = 40;
    for (int round = 0; round < rounds; ++round) {
        std::shuffle(ids_.begin(), ids_.end(), dice_);
        for (const MessageId id : ids_) {
            SCOPED_TRACE(id);
            deliver(id, noise());
            runFrames();
        }
    }
}

}  // namespace
