// "xml/tutorial/tutorial.xml": the steps of the guide, which follow each other by id.
#pragma once

#include <string>
#include <vector>

/// The tags of anchors: the layout nodes named "tutorial" at which steps start.
namespace TutorialTag {
inline constexpr int firstPointer = 1100;
inline constexpr int firstDialog = 2000;
}  // namespace TutorialTag

struct Zan_TutorialTemplete {
    static constexpr int dialogType = 2;
    static constexpr int noSound = -1;

    int typeID = 0;
    int type = 0;
    /// The tag of the anchor at which the step starts.
    int tagID = 0;
    int roleLevel = 0;
    int part = 0;
    /// Completing the step stores its part on the server.
    bool isCompleteNode = false;
    /// The game returns to the home page after the step's fight.
    bool goHome = false;
    int soundID = noSound;
    std::string text;

    // These three are about the following step: windows ask for them once this one is done.

    /// The list cell to point at, from 1.
    int cellIndex = 0;
    /// How many steps are needless when the chapter window is open already.
    int gataOpenSkip = 0;
    /// The function type to point at.
    int funID = 0;
};

struct TutorialTable {
    std::vector<Zan_TutorialTemplete> steps;
    int highestPart = 0;
    int highestStepID = 0;

    static TutorialTable load();
};
