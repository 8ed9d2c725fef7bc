#include "engine/base/Global.h"

#include <stdexcept>
#include <vector>

#include "engine/base/Names.h"

namespace engine {

namespace {
bool isScopeOpen = false;
std::vector<void (*)()> destroyers;
} // namespace

void detail::AddGlobal(void (*destroy)()) {
    if (!isScopeOpen) throw std::logic_error("no application is running");
    destroyers.push_back(destroy);
}

void detail::ThrowMissingGlobal(const std::type_info& type) {
    throw std::logic_error("the application has no " + TypeName(type));
}

GlobalScope::GlobalScope() {
    if (isScopeOpen) throw std::logic_error("an application is already running");
    isScopeOpen = true;
}

GlobalScope::~GlobalScope() {
    // A destructor may use a global that is gone already, which makes it anew and adds it here.
    while (!destroyers.empty()) {
        const auto destroy = destroyers.back();
        destroyers.pop_back();
        destroy();
    }
    isScopeOpen = false;
}

} // namespace engine
