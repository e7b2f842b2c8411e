// Where the guide and the screen meet, without either's headers.
#pragma once

/// The player has done what the guide was pointing at, if it was.
void completeOpenTutorialStep();

/// Takes down the pointer or dialog that was shown for an anchor's tag.
void removeTutorialOverlay(int tag);

/// The campaign's chapter window derives from this: the steps that lead there are passed over while it is the
/// current feature window.
class TutorialChapterWindow {
public:
    static bool isCurrent();

protected:
    ~TutorialChapterWindow() = default;
};
