#include "screens/TopMenuPannel.h"

#include "state/Modules.h"

#include <cmath>

namespace qv {

void TopMenuPannel::SetCoin() { shownCoin = Modules::totalCoin; }
void TopMenuPannel::SetKey() { shownKey = Modules::totalKey; }
void TopMenuPannel::SetSkis() { shownSkis = Modules::totalSkis; }
void TopMenuPannel::SetMax() {
    shownMax = std::isfinite(Modules::totalScore) ? static_cast<long long>(std::trunc(Modules::totalScore)) : 0;
}

}  // namespace qv
