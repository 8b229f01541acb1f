#pragma once
// The share dialog of the top bar and the menu. For now an empty dialog; the share itself comes
// with the social network.

#include "engine/core/World.h"

namespace qv {

class MessageShareFB final : public engine::ComponentOf<MessageShareFB> {
public:
    // Fills the dialog before it opens; for now it counts its showings.
    void StartShowMessage() { ++shows; }
    int shows = 0;
};

}  // namespace qv
