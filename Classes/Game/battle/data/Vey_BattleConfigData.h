// The colours of a fighter's spirit bar, one for each hundred points.
#pragma once

#include <vector>

#include "Common/Engine.h"
#include "Common/Singleton.h"

class Vey_BattleConfigData : public Singleton<Vey_BattleConfigData> {
public:
    Vey_BattleConfigData();

    /// False for a value outside the table, which gets the last colour. An empty table leaves the colour.
    bool getColorBySpiritValue(Color& color, int spirit) const;

private:
    std::vector<Color> colors_;
};
