// Most refusals of the union have numbered texts.
#pragma once

#include <cstdint>

#include "Common/text/ResultText.h"

/// Ends the wait and toasts the text `textBase + result`, or the one that `exceptions` has for the result.
void showUnionRefusal(int textBase, int8_t result, ResultTexts exceptions = {});
