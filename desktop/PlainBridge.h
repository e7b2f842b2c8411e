// Stands in for the app's Java part: a channel with the game's own accounts, made-up device facts, and
// SDK calls that are only logged. Tests read its record and change its answers.
#pragma once

#include <map>

#include "Common/GameHooks.h"
#include "Common/bridge/JavaBridge.h"

class PlainBridge : public JavaBridge {
public:
    PlainBridge();

    /// As a device's location helper does soon after the app starts, and again when asked.
    static void reportCity();

    /// Makes one and has the game use it.
    static std::shared_ptr<PlainBridge> install();
    /// The one that the game uses, or null.
    static PlainBridge* installed();

    JavaValue call(const JavaCall& call) override;

    /// By method name: `answers["getSrcType"] = 27`. Any other question gets false, 0 or an empty text.
    std::map<std::string, JavaValue> answers;
    /// Every call but the questions that have an answer here, as `CommonSdkManager.setPay(6, 1)`. A
    /// purchase's figures are kept here, and never logged.
    std::vector<std::string> calls;
    /// How the next store purchase ends. Without one the store takes the money and tells the game's server.
    std::optional<StoreOutcome> nextPurchase;

private:
    void buy(int price, int offerId);
};
