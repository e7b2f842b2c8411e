/*
 * Computes integer expressions by recursive descent without building a tree: each parsing method
 * consumes its part of the shared remainder and returns a value at once. Control runs from `? :`
 * through the binary levels down to operands, and back to the top for brackets and arguments. A
 * branch not taken is parsed as well, because only parsing moves the remainder past it. Templates
 * hand the text between braces to the same evaluator, unless it is exactly a variable's name.
 */
#include "tools/packager/Expression.h"

#include <charconv>

namespace packager {
namespace {

// Loosest first; within a level, an operator stands before its own prefix.
const std::vector<std::vector<std::string_view>> operatorLevels = {
    {"||"}, {"&&"}, {"==", "!="}, {"<=", ">=", "<", ">"}, {"+", "-"}, {"*", "/", "%"}};

// Evaluates while it parses. `live` is false in a branch not taken, where arithmetic cannot fail.
class Evaluator {
public:
    Evaluator(std::string_view text, const Variables& variables, const Place& place)
        : text_(text), rest_(text), variables_(variables), place_(place) {}

    int64_t whole() {
        const int64_t value = conditional(true);
        skipBlanks();
        // Parsing stops at the first thing it cannot use, so "1 2" would otherwise quietly yield
        // 1.
        if (!rest_.empty()) fail("unexpected \"" + std::string(rest_) + "\"");
        return value;
    }

private:
    // Both branches are consumed, but at most one is live. Each is parsed by this same method, so
    // `a ? b : c ? d : e` groups to the right.
    int64_t conditional(bool live) {
        const int64_t condition = binary(0, live);
        if (!accept("?")) return condition;
        const int64_t whenTrue = conditional(live && condition);
        expect(":");
        const int64_t whenFalse = conditional(live && !condition);
        return condition ? whenTrue : whenFalse;
    }

    // Takes operands from the next tighter level and folds them in a loop, which groups to the
    // left: "10 - 3 - 2" becomes 7, then 5.
    int64_t binary(size_t level, bool live) {
        if (level == operatorLevels.size()) return operand(live);
        int64_t left = binary(level + 1, live);
        for (std::string_view symbol; !(symbol = acceptOneOf(operatorLevels[level])).empty();) {
            // The right side is still read when the left settles the result. In "0 && 1 / 0" the
            // division is parsed but not applied, and the whole is 0.
            const bool decided = (symbol == "&&" && !left) || (symbol == "||" && left);
            const int64_t right = binary(level + 1, live && !decided);
            if (live) left = apply(symbol, left, right);
        }
        return left;
    }

    int64_t operand(bool live) {
        if (accept("-")) return apply("-", 0, operand(live));
        if (accept("!")) return !operand(live);
        if (accept("(")) {
            const int64_t value = conditional(live);
            expect(")");
            return value;
        }
        // word() skips no blanks itself; the accept() calls above have done so.
        const std::string_view name = word();
        if (accept("(")) return call(name, live);
        // A variable must hold a plain integer here, as its text is not evaluated in turn. The
        // lookup ignores `live`, so an unknown name fails in either branch.
        const auto variable = variables_.find(name);
        return integer(variable == variables_.end() ? name : variable->second);
    }

    // Folds the arguments from the left and needs at least two: pow(2, 3, 2) is first 8, then 64.
    int64_t call(std::string_view name, bool live) {
        int64_t value = conditional(live);
        expect(",");
        do {
            const int64_t argument = conditional(live);
            if (live) value = apply(name, value, argument);
        } while (accept(","));
        expect(")");
        return value;
    }

    int64_t apply(std::string_view operation, int64_t a, int64_t b) const {
        // 128 bits hold the result of each operation below, so narrow() can detect overflow
        // afterwards. That includes the lowest value divided by -1, which has no 64-bit result.
        const __int128 wide = a;
        if ((operation == "/" || operation == "%") && b == 0) fail("division by zero");
        if (operation == "+") return narrow(wide + b);
        if (operation == "-") return narrow(wide - b);
        if (operation == "*") return narrow(wide * b);
        if (operation == "/") return narrow(wide / b);
        if (operation == "%") return narrow(wide % b);
        if (operation == "<") return a < b;
        if (operation == "<=") return a <= b;
        if (operation == ">") return a > b;
        if (operation == ">=") return a >= b;
        if (operation == "==") return a == b;
        if (operation == "!=") return a != b;
        if (operation == "&&") return a && b;
        if (operation == "||") return a || b;
        if (operation == "min") return std::min(a, b);
        if (operation == "max") return std::max(a, b);
        if (operation == "pow") return power(a, b);
        fail("unknown function \"" + std::string(operation) + "\"");
    }

    // Squares the power for half the exponent, so the recursion stays within 64 calls: pow(3, 5)
    // gets 9 from pow(3, 2), then 81, then 243.
    int64_t power(int64_t base, int64_t exponent) const {
        if (exponent < 0) fail("negative exponent");
        if (exponent == 0) return 1;
        const int64_t half = power(base, exponent / 2);
        return apply("*", apply("*", half, half), exponent % 2 ? base : 1);
    }

    int64_t narrow(__int128 value) const {
        // The cast drops the high bits, so the two sides differ just when the value does not fit.
        if (value != static_cast<int64_t>(value)) fail("overflow");
        return static_cast<int64_t>(value);
    }

    int64_t integer(std::string_view text) const {
        int64_t value = 0;
        const auto result = std::from_chars(text.begin(), text.end(), value);
        if (result.ec != std::errc() || result.ptr != text.end()) {
            fail("\"" + std::string(text) + "\" is neither a number nor a variable");
        }
        return value;
    }

    std::string_view word() {
        size_t length = 0;
        // The cast matters, as std::isalnum is undefined for negative char values.
        while (length < rest_.size() && (std::isalnum(uint8_t(rest_[length])) || rest_[length] == '_'))
            ++length;
        const std::string_view found = rest_.substr(0, length);
        rest_.remove_prefix(length);
        return found;
    }

    std::string_view acceptOneOf(const std::vector<std::string_view>& symbols) {
        for (const std::string_view symbol : symbols) {
            if (accept(symbol)) return symbol;
        }
        return {};
    }

    bool accept(std::string_view symbol) {
        skipBlanks();
        if (!rest_.starts_with(symbol)) return false;
        rest_.remove_prefix(symbol.size());
        return true;
    }

    void expect(std::string_view symbol) {
        if (!accept(symbol)) fail("expected \"" + std::string(symbol) + "\"");
    }

    void skipBlanks() {
        while (rest_.starts_with(' ')) rest_.remove_prefix(1);
    }

    [[noreturn]] void fail(const std::string& message) const {
        throw SourceError(place_, message + " in {" + std::string(text_) + "}");
    }

    std::string_view text_;
    std::string_view rest_;
    const Variables& variables_;
    const Place& place_;
};

}  // namespace

int64_t evaluate(std::string_view expression, const Variables& variables, const Place& place) {
    return Evaluator(expression, variables, place).whole();
}

// Works from left to right and does not scan inserted text again. With n = 3, "a{n + 1}{{" gives
// "a4{".
std::string interpolate(std::string_view text, const Variables& variables, const Place& place) {
    std::string result;
    for (size_t open; (open = text.find('{')) != std::string_view::npos;) {
        result += text.substr(0, open);
        text.remove_prefix(open + 1);
        if (text.starts_with('{')) {
            result += '{';
            text.remove_prefix(1);
            continue;
        }
        const size_t close = text.find('}');
        if (close == std::string_view::npos) throw SourceError(place, "\"{\" is not closed");
        const std::string_view expression = text.substr(0, close);
        // The name must match exactly: "{ n }" has blanks, so it goes to the evaluator and has to
        // be an integer.
        const auto variable = variables.find(expression);
        result += variable != variables.end() ? variable->second
                                              : std::to_string(evaluate(expression, variables, place));
        text.remove_prefix(close + 1);
    }
    return result += text;
}

}  // namespace packager
