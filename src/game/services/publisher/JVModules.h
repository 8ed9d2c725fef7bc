#pragma once

namespace Jolvane {

/// Starts the publisher's modules, once, before the first scene.
void StartModules();

} // namespace Jolvane
