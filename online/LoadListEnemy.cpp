#include "online/LoadListEnemy.h"

#include "state/Modules.h"

namespace qv {

void LoadListEnemy::CallStart() {
    Modules::fbNameEnemy.clear();
    Modules::fbAvatarEnemy.clear();
    Modules::fbHighScore.clear();
    ++calls;
}

}  // namespace qv
