#pragma once

namespace game {

/// Starts the studio's and the publisher's SDKs, before the first scene. Nothing waits for them.
void StartServices();

} // namespace game
