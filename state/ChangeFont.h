#pragma once
// A maintenance tool that puts one font on every text of the scene: ChangeAllTextFont collects
// the text of every leaf object below each root (an object with children is not examined itself)
// and sets `font` on it, making each rectangle at least font size + 10 high. No game flow calls it.

#include "engine/core/World.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"

#include <vector>

namespace qv {

class ChangeFont final : public engine::ComponentOf<ChangeFont> {
public:
    engine::Font font;
    // Collected texts; filled by ChangeAllTextFont and never emptied, so a second run collects
    // the texts again and sets the font on each once more.
    std::vector<engine::Ref<engine::Text>> allT;

    void ChangeAllTextFont();
    void GetAllChildren(engine::Transform& tran);

    void DeclareRefs(engine::RefVisitor& v) override { v(allT); }
};

}  // namespace qv
