#pragma once

#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace engine {

/// Makes services, one instance of each, and hands them to whoever names them: as reference parameters of a
/// service's constructor, or of a public method `Construct` on any object. Two services that need each other both
/// use `Construct`. A container sees its parent's bindings, and can be asked for itself.
class Container {
    struct Binding;

public:
    explicit Container(Container* parent = nullptr);
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    /// Disposes what `Start` initialised, then destroys every service, newest first.
    ~Container();

    /// Binds one `Service`, made at first use, as itself and as each of the interfaces.
    template <class Service, class... Interfaces>
    void Bind() {
        Add<Service, Interfaces...>();
    }

    /// Binds a service that `Start` makes. Its `Initialize` runs then, and its `Dispose` when the container ends,
    /// where it has them.
    template <class Service, class... Interfaces>
    void BindEager() {
        Binding& binding = Add<Service, Interfaces...>();
        binding.isEager = true;
        if constexpr (requires(Service s) { s.Initialize(); }) {
            binding.initialize = [](void* service) { static_cast<Service*>(service)->Initialize(); };
        }
        if constexpr (requires(Service s) { s.Dispose(); }) {
            binding.dispose = [](void* service) { static_cast<Service*>(service)->Dispose(); };
        }
    }

    /// Makes the eager services, then initialises them, both in the order they were bound.
    void Start();

    /// Throws when nothing is bound as `T`.
    template <class T>
    T& Get() {
        return *static_cast<T*>(Resolve(&key<T>));
    }

    /// Calls the object's `Construct`, if it has one.
    template <class T>
    void Inject(T& object) {
        if constexpr (requires { &T::Construct; }) CallConstruct(object, &T::Construct);
    }

private:
    using Operation = void (*)(void*);
    static constexpr int MaxConstructorParameters = 8;

    /// Its address stands for a type. Unlike `typeid`, that needs no more than a forward declaration.
    struct Key {
        const std::type_info& pointerType;
    };
    template <class T>
    static constexpr Key key{typeid(T*)};

    struct Binding {
        const std::type_info* type = nullptr;
        void* (*make)(Container&) = nullptr;
        void (*inject)(Container&, void*) = nullptr;
        Operation destroy = nullptr;
        Operation initialize = nullptr;
        Operation dispose = nullptr;
        void* instance = nullptr;
        bool isEager = false;
        bool isBeingMade = false;
    };

    struct Entry {
        Binding* binding;
        void* (*cast)(void*);
    };

    /// Turns into whichever service a constructor of `Service` asks for.
    template <class Service>
    struct Dependency {
        Container& container;
        template <class T>
            requires(!std::is_base_of_v<std::remove_cv_t<T>, Service>)
        operator T&() const {
            return container.Get<std::remove_cv_t<T>>();
        }
    };

    template <class Service, class... Dependencies>
    static Service* Make(Container& container) {
        if constexpr (std::is_constructible_v<Service, Dependencies...>) {
            return new Service{Dependencies{container}...};
        } else {
            static_assert(sizeof...(Dependencies) < MaxConstructorParameters, "a constructor takes only services");
            return Make<Service, Dependencies..., Dependency<Service>>(container);
        }
    }

    template <class Service, class... Interfaces>
    Binding& Add() {
        Binding& binding = *bindings.emplace_back(std::make_unique<Binding>());
        binding.type = &typeid(Service);
        binding.make = [](Container& container) -> void* { return Make<Service>(container); };
        binding.inject = [](Container& container, void* service) { container.Inject(*static_cast<Service*>(service)); };
        binding.destroy = [](void* service) { delete static_cast<Service*>(service); };
        AddEntry(&key<Service>, {&binding, Cast<Service, Service>});
        (AddEntry(&key<Interfaces>, {&binding, Cast<Service, Interfaces>}), ...);
        return binding;
    }

    template <class Service, class Interface>
    static void* Cast(void* service) {
        return static_cast<Interface*>(static_cast<Service*>(service));
    }

    template <class T, class Class, class... Services>
    void CallConstruct(T& object, void (Class::*construct)(Services&...)) {
        (object.*construct)(Get<std::remove_cv_t<Services>>()...);
    }

    void AddEntry(const Key* type, Entry entry);
    void* Resolve(const Key* type);
    void* Instance(Binding& binding);

    Container* parent;
    std::vector<std::unique_ptr<Binding>> bindings;
    std::unordered_map<const Key*, Entry> entries;
    std::vector<Binding*> made;
    std::vector<Binding*> initialized;
};

} // namespace engine
