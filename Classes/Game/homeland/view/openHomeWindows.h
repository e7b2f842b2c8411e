// The homeland's windows that take the main scene's page, for the buttons that lead to them.
#pragma once

void openTaskHall();
void openMoteng();
void openLevelUpBook();
