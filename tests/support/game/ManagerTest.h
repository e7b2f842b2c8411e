// A game test that checks a manager's requests and refusals as tables.
#pragma once

#include <functional>

#include "Game/ui/Zan_Message.h"
#include "tests/support/game/GameTest.h"

using testing::ElementsAre;
using testing::Field;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ManagerTest : public GameTest {
protected:
    struct Request {
        std::function<void()> send;
        const char* hex;
        bool waits = false;
    };

    struct Refusal {
        MessageId id;
        const char* hex;
        /// Empty for none.
        std::string toast;
        /// The request that the refusal answers, for a reply that speaks only while it is awaited.
        std::function<void()> ask = {};
    };

    void expectRequests(std::initializer_list<Request> requests) {
        for (const Request& request : requests) {
            Zan_Message::removeALLMessage();
            request.send();
            EXPECT_EQ(sentHex(), request.hex);
            EXPECT_EQ(isWaiting(), request.waits) << request.hex;
        }
    }

    /// Each also has to close the wait box.
    void expectToasts(std::initializer_list<Refusal> replies) {
        const std::string earlier = "之前的提示";
        for (const Refusal& reply : replies) {
            SCOPED_TRACE(testing::Message() << reply.id << " " << reply.hex);
            Zan_Message::showMessage(earlier);
            if (reply.ask) reply.ask();
            Zan_Message::showWait();
            receiveHex(reply.id, reply.hex);
            EXPECT_EQ(toastText(), reply.toast.empty() ? earlier : reply.toast);
            EXPECT_FALSE(isWaiting());
        }
    }

    /// One field of every record.
    template <class Record, class Base, class Value>
    static std::vector<Value> each(const std::vector<Record>& records, Value Base::* field) {
        std::vector<Value> values;
        for (const Record& record : records) values.push_back(record.*field);
        return values;
    }
};
