#include "screens/PageMainGame.h"

#include "state/Modules.h"

namespace qv {

void PageMainGame::AddSkis() { skisText = std::to_string(Modules::totalSkis); }

}  // namespace qv
