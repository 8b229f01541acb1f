#pragma once
// The rate dialog, opened by the top bar and the menu's rate prompt. For now an empty dialog; its
// store link comes with the meta-game's rate page.

#include "engine/core/World.h"

namespace qv {

class MessageRate final : public engine::ComponentOf<MessageRate> {
public:
    // Fills the dialog before it opens; for now it counts its showings.
    void StartShowMessage() { ++shows; }
    int shows = 0;
};

}  // namespace qv
