// "xml/synopsis.xml": the short stories of dungeons and tasks.
#pragma once

#include "Common/Singleton.h"
#include "Common/xml/Zan_XmlNode.h"

/// When a dungeon's story is told. Other features have values of their own.
namespace PlotCondition {
inline constexpr int beforeFirstFight = 1;
inline constexpr int afterFirstWin = 2;
}  // namespace PlotCondition

/// One line of a story.
struct Vey_Plot {
    static constexpr int left = 1;
    static constexpr int right = 2;

    /// A monster's card, unless the trainer speaks.
    std::string headIcon;
    /// Any other value than the two above shows no picture.
    int32_t headPos = 0;
    std::string sound;
    std::string text;

    void init(const Zan_XmlNode& node);
    bool isSpokenByTrainer() const { return headIcon.ends_with(".png"); }
};

struct Vey_SynopsisItem {
    /// Or a task's id.
    int32_t dungeonID = 0;
    int32_t condition = 0;
    std::vector<Vey_Plot> plots;

    void init(const Zan_XmlNode& node);
};

class Vey_SynopsisConfig : public Singleton<Vey_SynopsisConfig> {
public:
    Vey_SynopsisConfig();

    const Vey_SynopsisItem* querySynopsisItem(int id, int condition) const;

private:
    std::vector<Vey_SynopsisItem> items_;
};
