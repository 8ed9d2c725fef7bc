#pragma once

// What nearly every file needs, and the precompiled header. Pictures, sound, physics and the like are included by
// the files that use them.

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Color.h"
#include "engine/base/Curve.h"
#include "engine/base/Event.h"
#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Names.h"
#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "engine/base/Time.h"
#include "engine/content/Asset.h"
#include "engine/content/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeFinder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tweens.h"
