// The line that tells of a gain in an attribute.
#pragma once

#include <cstdint>
#include <string>

/// "攻击：+120", "吸血：+1.50%". Empty for an attribute without a description.
std::string attributeGainText(int attribute, int64_t gain);
