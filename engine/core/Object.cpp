#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace {

std::atomic<int> liveObjects = 0;

std::vector<Ref<Object>>& keptObjects() {
    // Never destroyed: objects that go at process exit may still add to it.
    static auto* kept = new std::vector<Ref<Object>>;
    return *kept;
}

}  // namespace

std::weak_ptr<void> Tracked::lifetime() const {
    if (!token_ && !ended_) token_ = std::make_shared<char>();
    return token_;
}

void Tracked::endLifetime() const {
    ended_ = true;
    token_.reset();
}

Object::Object() {
    liveObjects.fetch_add(1, std::memory_order_relaxed);
}

Object::~Object() {
    liveObjects.fetch_sub(1, std::memory_order_relaxed);
}

int Object::liveCount() {
    return liveObjects;
}

void Object::release() const {
    if (references_.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
    // A passing Ref made inside a destructor must not bring the count to zero a second time.
    references_.store(1, std::memory_order_relaxed);
    endLifetime();
    delete this;
}

void keepUntilFrameEnd(Ref<Object> object) {
    keptObjects().push_back(std::move(object));
}

void releaseKeptObjects() {
    auto& kept = keptObjects();
    // By index: a destructor may keep further objects.
    for (size_t i = 0; i < kept.size(); ++i) {
        const Ref<Object> last = std::move(kept[i]);
    }
    kept.clear();
}

}  // namespace engine
