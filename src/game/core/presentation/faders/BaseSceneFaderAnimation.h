#pragma once

#include "game/core/presentation/faders/ISceneFaderAnimation.h"

namespace game {

/// A fader that content can refer to. Each show or hide replaces the one that is running, whose callback is dropped.
class BaseSceneFaderAnimation : public Component, public ISceneFaderAnimation {};

} // namespace game
