/*
 * Tells whether androidVersion is exactly 21, 22 or 27.
 */
#include "state/Modules.h"

namespace qv {

bool Modules::AndroidVersionInit() { return androidVersion == 21 || androidVersion == 22 || androidVersion == 27; }

}  // namespace qv
