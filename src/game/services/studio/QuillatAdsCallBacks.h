#pragma once

#include "game/services/studio/QuillatPrelude.h"

namespace QuillatSpace {

/// Reports every load, failure, display and payment of an advertisement as a studio event.
class QuillatAdsCallBacks final : public Object {
public:
    /// A second call does nothing.
    static void Init() { Global<QuillatAdsCallBacks>(); }

    QuillatAdsCallBacks();
};

} // namespace QuillatSpace
