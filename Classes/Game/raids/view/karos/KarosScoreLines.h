// The Karos war's score as the map, the rob window and the team chat show it: each camp's mines that count
// and what it has drawn against what wins the war, the own camp first.
#pragma once

#include "Common/Engine.h"

void showKarosScore(Label& ourMines, Label& ourGas, Label& enemyMines, Label& enemyGas);
