// Finds and masks the forbidden words of "xml/dirtywords.xml" in what a player typed. Matching is by
// bytes: case counts, and word boundaries do not.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Common/Singleton.h"

class Zan_DirtyWordsCheck : public Singleton<Zan_DirtyWordsCheck> {
public:
    Zan_DirtyWordsCheck();

    /// True when the text holds a forbidden word.
    bool checkDatabuf(std::string_view text) const;
    /// Puts one "*" for each byte of a forbidden word.
    void replaceDirtys(std::string& text) const;

private:
    std::vector<std::string> words_;
};
