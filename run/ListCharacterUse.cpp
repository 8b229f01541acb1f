/*
 * Marks its object persistent in Awake and hands its lists to Modules only later, in Start.
 */
#include "run/ListCharacterUse.h"

#include "state/Modules.h"

namespace qv {

void ListCharacterUse::Awake() { world().DontDestroyOnLoad(gameObject()); }

void ListCharacterUse::Start() {
    Modules::listHeroUse = listHeroUse;
    Modules::listSkisUse = listSkisUse;
    Modules::listHeroCloth = characterCloths;
}

}  // namespace qv
