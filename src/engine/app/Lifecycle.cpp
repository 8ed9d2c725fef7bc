/*
 * Answers a query for the version with the constant WANDISLE_VERSION.
 */
#include "engine/app/Lifecycle.h"

namespace engine {

std::string_view Lifecycle::Version() {
    return WANDISLE_VERSION;
}

} // namespace engine
