/*
 * Starts Quillat first, then the Jolvane modules, in a single call.
 */
#include "game/services/Services.h"

#include "game/services/publisher/JVModules.h"
#include "game/services/studio/Quillat.h"

namespace game {

void StartServices() {
    QuillatSpace::Quillat::Init();
    Jolvane::StartModules();
}

} // namespace game
