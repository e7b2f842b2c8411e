// The pictures that decorate ranking rows, in the 3v3 match and elsewhere: crowns, row backgrounds and
// the badges of a team's fighting order.
#pragma once

#include <map>

#include "Common/Lookup.h"
#include "Common/xml/Zan_XmlNode.h"

struct Vey_Data3v3File {
    uint32_t num = 1;
    /// A frame of the list's sheet.
    std::string fileName;

    void init(const Zan_XmlNode& node);
};

class Vey_3v3MatchConfig {
public:
    /// Crowns and backgrounds go by rank up to here.
    static constexpr uint32_t lastCrownedRank = 3;
    /// The background of every other rank.
    static constexpr uint32_t plainBackground = 4;
    /// Shown in place of a crown on the player's own row.
    static constexpr uint32_t ownRowPileum = 51;

    /// The game's table. A failure is logged, and the look-ups then find nothing.
    static Vey_3v3MatchConfig load();
    bool init(std::string_view file);

    const Vey_Data3v3File* getPileumByNum(uint32_t number) const { return valueAt(pileums_.entries, number); }
    const Vey_Data3v3File* getBackground(uint32_t number) const {
        return valueAt(backgrounds_.entries, number);
    }
    const Vey_Data3v3File* getOrder(uint32_t position) const { return valueAt(orders_.entries, position); }

    // Each loads the sheet of one list.
    void readPileumResule() const { pileums_.loadSheet(); }
    void readBackgroundResule() const { backgrounds_.loadSheet(); }
    void readOrderResule() const { orders_.loadSheet(); }

private:
    struct Decorations {
        std::string sheet;
        std::map<uint32_t, Vey_Data3v3File> entries;

        void read(const Zan_XmlNode& root, std::string_view sheetAttribute, std::string_view path);
        void loadSheet() const;
    };

    Decorations pileums_;
    Decorations backgrounds_;
    Decorations orders_;
};
