// The way to the recharge page, for code that includes no window.
#pragma once

/// Shows the command bar and opens the shop at its recharge page. The shop defines it.
void goToRecharge();
