// How much a chat or horn channel remembers.
#pragma once

#include <vector>

inline constexpr size_t talkLineLimit = 50;
/// A list that is loaded from a file may hold one more.
inline constexpr size_t loadedTalkLineLimit = talkLineLimit + 1;

/// In a full list the oldest line makes room.
template <class Line>
void appendTalkLine(std::vector<Line>& lines, Line line, size_t limit = talkLineLimit) {
    if (lines.size() >= limit) lines.erase(lines.begin());
    lines.push_back(std::move(line));
}
