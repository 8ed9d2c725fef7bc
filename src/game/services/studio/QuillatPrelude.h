#pragma once

#include "game/Prelude.h"

/// The studio's SDK. The game calls it through the facade `Quillat`.
namespace QuillatSpace {
using namespace engine;
}
