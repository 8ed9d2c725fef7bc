#pragma once

namespace game {

/// Starts Wandisle in the running application, whose scene is still empty.
void StartGame();

} // namespace game
