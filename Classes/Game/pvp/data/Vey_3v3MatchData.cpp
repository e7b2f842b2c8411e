/*
 * Turns each side's names in a fight record into one line of text.
 */
#include "Game/pvp/data/Vey_3v3MatchData.h"

namespace {

std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += name + ",";
    // "A" and "B" give "A,B,", then "A,B". Without names there is nothing to pop, which would be
    // undefined.
    if (!text.empty()) text.pop_back();
    return text;
}

}  // namespace

std::string Vey_3v3Record::getSelfNameList() const {
    return joined(selfNames);
}

std::string Vey_3v3Record::getOtherNameList() const {
    return joined(otherNames);
}
