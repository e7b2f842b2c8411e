/*
 * Works out the Karos score from the manager's mines at the server's present time and writes it
 * into four labels that the caller owns.
 */
#include "Game/raids/view/karos/KarosScoreLines.h"

#include "Common/net/Messaging.h"
#include "Common/text/Format.h"
#include "Game/raids/data/KarosRules.h"
#include "Game/raids/data/Vey_KarosManager.h"
#include "Game/ui/data/ShownFigures.h"
#include "engine/nodes/Label.h"

void showKarosScore(Label& ourMines, Label& ourGas, Label& enemyMines, Label& enemyGas) {
    Vey_KarosManager& karos = *Vey_KarosManager::getInstance();
    // The score depends on the time, so callers must repeat the call to keep the labels current.
    const KarosScore score = karosScore(karos.mines(), karos.getMyPlayer().type, serverTime());
    const int win = karos.getWinNeedRes();
    ourMines.setText(shown::count(score.ourMines));
    ourGas.setText(shown::countOf(score.ourGas, win));
    enemyMines.setText(shown::count(score.enemyMines));
    enemyGas.setText(shown::countOf(score.enemyGas, win));
}
