// One line of a journey, split into words, which a step takes from the left.
#pragma once

#include <deque>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/Geometry.h"

namespace desktop {

/// Ends a journey; the text says why.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What a finger aims at: `"caption"`, a member's or selector's name, either with `#2` for the second
/// such, or a point `x,y`. `in "caption"` keeps to the list row or cell that holds that caption.
struct Target {
    std::string text;
    bool isCaption = false;
    int ordinal = 1;
    std::optional<engine::Point> point;
    std::string row;
    int rowOrdinal = 1;
};

/// Whatever does not fit throws Failure.
class Line {
public:
    explicit Line(std::string_view text);

    bool atEnd() const { return words_.empty(); }
    /// Takes the keywords if the line goes on with all of them.
    bool accept(std::string_view keywords);
    void require(std::string_view keywords);

    std::string word();
    /// In double quotes, with \" \\ and \n.
    std::string text();
    int integer();
    float seconds();
    engine::Point point();
    Target target();
    /// The remaining words, run together.
    std::string rest();

private:
    struct Word {
        std::string text;
        bool quoted = false;
        int ordinal = 1;
    };

    Word take(std::string_view what);

    std::deque<Word> words_;
};

}  // namespace desktop
