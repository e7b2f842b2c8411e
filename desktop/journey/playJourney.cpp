/*
 * Plays a script line by line and checks the log for errors after each step, so that a failure is
 * reported with the line being played. Steps and closing checks both signal trouble by throwing
 * Failure, which ends the journey and leads to the report of the screen.
 */
#include "desktop/journey/playJourney.h"

#include <fstream>

#include "desktop/journey/Screen.h"
#include "desktop/journey/Steps.h"

namespace desktop {
namespace {

constexpr size_t logLinesShown = 12;

void printList(std::string_view heading, std::span<const std::string> entries) {
    if (entries.empty()) return;
    fmt::print(stderr, "{}:\n", heading);
    for (const std::string& entry : entries) fmt::print(stderr, "    {}\n", entry);
}

void printState(Journey& journey) {
    const Screen screen;
    printList("visible texts", screen.texts());
    printList("windows", screen.windows());
    printList("errors", journey.log().unexpectedErrors());
    const std::vector<std::string> log = journey.log().lines();
    // `last` must not be asked for more entries than there are, hence the minimum.
    printList("last log lines", std::span(log).last(std::min(log.size(), logLinesShown)));
}

void finish(Journey& journey) {
    // The script may end with the app in the background. Replies are awaited before the checks, so
    // that errors they bring still count.
    journey.host().setInBackground(false);
    journey.waitForReplies();
    journey.checkErrors();
    for (const std::string& text : journey.log().missingErrors())
        throw Failure("no error contained: " + text);
}

}  // namespace

void reportScreen(Journey& journey) {
    printState(journey);
    try {
        // The shot can fail too; catching that here keeps it from escaping the report of the first
        // failure.
        journey.shoot("failure");
    } catch (const Failure& failure) {
        fmt::print(stderr, "{}\n", failure.what());
    }
}

bool playJourney(const Options& options, std::unique_ptr<Window> window) {
    Journey journey(options, std::move(window));
    std::ifstream script(options.script);
    int number = 0;
    std::string text;
    try {
        while (std::getline(script, text)) {
            ++number;
            runStep(journey, Line(text));
            journey.checkErrors();
        }
        // Names the closing checks in the failure message, which keeps the last line's number.
        text = "(the end)";
        finish(journey);
        return true;
    } catch (const Failure& failure) {
        fmt::print(stderr, "{}:{}: {}\n    {}\n", options.script.string(), number, text, failure.what());
    }
    reportScreen(journey);
    return false;
}

}  // namespace desktop
