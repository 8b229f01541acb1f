#pragma once
// The invite dialog of the top bar and the menu. For now an empty dialog; the invitation comes
// with the social network.

#include "engine/core/World.h"

namespace qv {

class MessageInviteFB final : public engine::ComponentOf<MessageInviteFB> {
public:
    // Fills the dialog before it opens; for now it counts its showings.
    void StartShowMessage() { ++shows; }
    int shows = 0;
};

}  // namespace qv
