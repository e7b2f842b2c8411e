// The text table: every text that is not a literal, by its eight-digit id.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "Common/Singleton.h"

class Zan_TextMgr : public Singleton<Zan_TextMgr> {
public:
    /// Loads the text set "zh".
    Zan_TextMgr();

    static Zan_TextMgr* sharedZan_TextMgr() { return getInstance(); }

    void loadText(std::string_view textSet);
    /// Empty, and logged, for an id that the table lacks. Valid until the next loadText.
    const std::string& getText(std::string_view id) const;
    /// For an id that is worked out from a server's code: empty, and no error, when the table lacks it.
    std::string findText(int64_t id) const;

private:
    std::map<std::string, std::string, std::less<>> texts_;
    /// The ids asked for that the texts lack, each logged once.
    mutable std::set<std::string, std::less<>> missing_;
};

inline const std::string& getText(std::string_view id) {
    return Zan_TextMgr::sharedZan_TextMgr()->getText(id);
}

inline std::string findText(int64_t id) {
    return Zan_TextMgr::sharedZan_TextMgr()->findText(id);
}
