/*
 * Passes its own enable and disable on to the pool's object, and does nothing while no pool is
 * registered.
 */
#include "run/CheckActiveMain.h"

#include "run/CreatePoolTerrains.h"
#include "state/Modules.h"

namespace qv {

void CheckActiveMain::OnEnable() {
    if (Modules::poolTerrains) Modules::poolTerrains->gameObject().SetActive(true);
}

void CheckActiveMain::OnDisable() {
    if (Modules::poolTerrains) Modules::poolTerrains->gameObject().SetActive(false);
}

}  // namespace qv
