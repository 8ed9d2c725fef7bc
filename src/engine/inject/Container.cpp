/*
 * Makes each bound service once, when it is first needed, and takes them down in reverse. Resolve
 * looks for a type here and then in the parents, and Instance makes what is not there yet, which
 * can lead back to Resolve for the service's own dependencies.
 */
#include "engine/inject/Container.h"

#include <ranges>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/base/Names.h"

namespace engine {

Container::Container(Container* parent) : parent(parent) {}

Container::~Container() {
    for (Binding* binding : std::views::reverse(initialized)) {
        try {
            if (binding->dispose) binding->dispose(binding->instance);
        } catch (...) {
            // An exception that left the destructor would end the program, and the remaining
            // services would not be disposed.
            Log::CurrentException(TypeName(*binding->type));
        }
    }
    for (Binding* binding : std::views::reverse(made)) binding->destroy(binding->instance);
}

void Container::Start() {
    for (const auto& binding : bindings) {
        if (binding->isEager) Instance(*binding);
    }
    for (const auto& binding : bindings) {
        if (!binding->isEager) continue;
        if (binding->initialize) binding->initialize(binding->instance);
        // Reached only once Initialize has returned, so a service whose Initialize threw is
        // destroyed but not disposed.
        initialized.push_back(binding.get());
    }
}

void Container::AddEntry(const Key* type, Entry entry) {
    if (!entries.emplace(type, entry).second) throw std::logic_error(TypeName(type->pointerType) + " is bound twice");
}

void* Container::Resolve(const Key* type) {
    if (type == &key<Container>) return this;
    if (const auto found = entries.find(type); found != entries.end()) {
        // The instance is kept as a void pointer to the service, and an interface may lie at
        // another address within it.
        return found->second.cast(Instance(*found->second.binding));
    }
    if (!parent) throw std::logic_error("no service is bound as " + TypeName(type->pointerType));
    return parent->Resolve(type);
}

void* Container::Instance(Binding& binding) {
    if (binding.instance) return binding.instance;
    if (binding.isBeingMade) throw std::logic_error("the constructor of " + TypeName(*binding.type) + " needs itself");

    binding.isBeingMade = true;
    try {
        binding.instance = binding.make(*this);
    } catch (...) {
        binding.isBeingMade = false;
        throw;
    }
    // A service joins after its constructor's dependencies, so the reverse order destroys it
    // before them.
    made.push_back(&binding);
    // The instance is already set here, so two services that name each other in Construct find
    // each other instead of going round forever.
    binding.inject(*this, binding.instance);
    return binding.instance;
}

} // namespace engine
