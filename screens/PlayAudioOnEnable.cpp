/*
 * Requests the shared bonus clip through Modules, holding no audio itself.
 */
#include "screens/PlayAudioOnEnable.h"

#include "state/Modules.h"

namespace qv {

void PlayAudioOnEnable::OnEnable() { Modules::PlayAudioClipFree(Modules::audioBonusText, false); }

}  // namespace qv
