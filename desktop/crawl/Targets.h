// The words that a journey would use for what the crawl taps: a control's name, its caption or at last its
// place, and a field's or a window's likewise.
#pragma once

#include <string>
#include <string_view>

#include "desktop/journey/Screen.h"

class Zan_LayerWindow;
namespace engine {
class TextField;
}

namespace desktop::crawl {

std::string inQuotes(std::string_view text);
std::string targetOf(const Screen& screen, const engine::Tappable& control);
std::string targetOfField(const Screen& screen, const engine::TextField& field);
std::string targetOfWindow(const Screen& screen, const Zan_LayerWindow& window);

}  // namespace desktop::crawl
