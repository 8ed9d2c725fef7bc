#pragma once

#include "game/Prelude.h"

/// The publisher's SDK: modules that start by themselves, behind a few static facades.
namespace Jolvane {
using namespace engine;
}
