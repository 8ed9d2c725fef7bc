#pragma once

// Every game header starts with this one.

#include "engine/Engine.h"

namespace game {
using namespace engine;
}
