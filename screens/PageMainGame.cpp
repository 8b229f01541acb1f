#include "screens/PageMainGame.h"

#include "state/Modules.h"

namespace qv {

void PageMainGame::AddSkis() {
    skisText = std::to_string(Modules::totalSkis);
    if (engine::Text* text = textUseSKis.Get()) text->text = skisText;
}

}  // namespace qv
