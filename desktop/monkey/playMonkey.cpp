#include "desktop/monkey/playMonkey.h"

#include "desktop/headless/Folders.h"
#include "desktop/journey/playJourney.h"
#include "desktop/monkey/Monkey.h"
#include "engine/layout/Layout.h"
#include "engine/render/Pictures.h"

namespace desktop {
namespace {

/// After so many steps the app is installed anew, before the monkey has sold all that it owns.
constexpr int stepsPerInstall = 1000;

void note(int step, std::string_view deed) {
    fmt::print("{}: {}\n", step, deed);
    // A sanitizer ends the program without flushing.
    std::fflush(stdout);
}

/// Pictures that are only cached do not count.
int countObjects() {
    engine::dropLayoutCache();
    engine::purgeUnusedPictures();
    return engine::Object::liveCount();
}

bool playInstall(const Options& options, Dice& dice, Monkey::Habits& habits, int firstStep) {
    const TemporaryFolder data;
    mountFolders(options.assets, data.path());
    Journey journey(options, nullptr);
    Monkey monkey(journey, dice, habits);
    int step = firstStep;
    try {
        note(step, monkey.start());
        if (options.hostile) monkey.makeServerHostile();
        while (++step < std::min(firstStep + stepsPerInstall, options.monkeySteps)) {
            note(step, monkey.step());
            // Garbled replies name what the package lacks, and may leave a window waiting for good.
            if (options.hostile) continue;
            journey.checkErrors();
            monkey.checkNotBlocked();
        }
        return true;
    } catch (const Failure& failure) {
        fmt::print(stderr, "seed {}, step {}: {}\n", options.seed, step, failure.what());
        reportScreen(journey);
        return false;
    }
}

}  // namespace

bool playMonkey(const Options& options) {
    Dice dice(options.seed);
    Monkey::Habits habits;
    for (int step = 0; step < options.monkeySteps; step += stepsPerInstall) {
        const int objects = countObjects();
        if (!playInstall(options, dice, habits, step)) return false;
        if (const int leaked = countObjects() - objects; leaked > 0) {
            fmt::print(stderr, "seed {}: {} objects outlive the app that started at step {}\n", options.seed,
                       leaked, step);
            return false;
        }
    }
    fmt::print("seed {}: {} steps, {} kinds of control\n", options.seed, options.monkeySteps, habits.size());
    return true;
}

}  // namespace desktop
