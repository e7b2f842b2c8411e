// A player who does anything at all, on a network that sometimes refuses, stalls or hangs up.
#pragma once

#include <map>

#include "desktop/journey/Journey.h"
#include "desktop/monkey/Dice.h"

namespace desktop {

class Monkey {
public:
    /// How often each control has been tapped. The rarest are preferred, which leads into far corners.
    using Habits = std::map<std::string, int>;

    Monkey(Journey& journey, Dice& dice, Habits& habits);
    ~Monkey();

    /// Starts the app, or a sample player's main scene and perhaps a feature. Like `step`, says what it did.
    std::string start();
    /// From now on the sandbox garbles some of its replies.
    void makeServerHostile();
    std::string step();
    /// Throws Failure when nothing has led away from the windows on the screen for a long time.
    void checkNotBlocked();

private:
    Point anyPoint();

    std::string tapControl();
    std::string tapAnywhere();
    std::string tapTwice();
    std::string hold();
    std::string drag();
    std::string type();
    std::string linger();
    std::string leaveApp();
    std::string refuse();
    std::string stall();
    std::string push();
    std::string drop();

    Journey& journey_;
    Dice& dice_;
    Habits& habits_;
    std::vector<std::string> windows_;
    int stepsInPlace_ = 0;
};

}  // namespace desktop
