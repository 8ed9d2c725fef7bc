#pragma once

namespace game {

/// Starts Wandisle in the running application, whose scene is still empty.
void StartGame();

/// True while a level is built and the loading screen is gone.
bool IsLevelReady();

} // namespace game
