/*
 * Waits for one reply by hanging a node on the owner: when the reply comes, that node stops
 * listening, removes itself and runs the callback.
 */
#include "Game/ui/view/onNextReply.h"

#include "engine/scene/Node.h"

namespace {

class NextReply : public Node, private MessageListener {
public:
    NextReply(MessageId id, std::function<void()> then) : then_(std::move(then)) {
        onArrival({id}, [this] {
            stopListening();
            // Moved into a local because removing the node can destroy it, and its fields with it,
            // before the call.
            const std::function<void()> then = std::move(then_);
            removeFromParent();
            then();
        });
    }

private:
    std::function<void()> then_;
};

/// Apart from every tag that a window gives its children.
constexpr int waitTagBase = -0x4e00'0000;

}  // namespace

void onNextReply(Node& owner, MessageId id, std::function<void()> then) {
    const int tag = waitTagBase - static_cast<int>(id);
    if (Node* earlier = owner.getChildByTag(tag)) earlier->removeFromParent();
    owner.addChild(make<NextReply>(id, std::move(then)), {}, tag);
}
