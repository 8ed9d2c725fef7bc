#pragma once

#include "game/Prelude.h"
#include "game/core/application/IInjectService.h"

namespace game {

/// Injects from the container of the level that was built last.
class InjectedTemplatesService final : public IInjectService, public Object {
public:
    explicit InjectedTemplatesService(Container& projectContainer);

    void Set(Container& container) override { _container = &container; }

private:
    Container& CurrentContainer() override { return *_container; }

    Container* _container;
};

} // namespace game
