#pragma once

#include <memory>

#include "engine/base/Global.h"
#include "engine/base/Ref.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/Fields.h"

namespace engine {

/// A shared piece of content, loaded once for the run. `T` has `Describe` and names its folder:
///
///     struct Recipe {
///         static constexpr std::string_view Folder = "recipes";
///         void Describe(Fields& fields);
///     };
///
/// A field of this type takes a definition's name, or a definition written in place.
template <class T>
class Asset {
public:
    Asset() = default;
    Asset(std::nullptr_t) {}
    /// Wraps an object made in code.
    explicit Asset(std::shared_ptr<T> object) : object(std::move(object)) {}

    /// Takes a name or a definition. Throws a `ContentError` when it is missing or faulty.
    static Asset Load(const DataValue& reference) {
        ContentLibrary& library = Global<ContentLibrary>();
        return Asset(std::static_pointer_cast<T>(library.Cached(typeid(T), reference, [&] {
            auto loaded = std::make_shared<T>();
            Codec<T>::Read(library.Expand(T::Folder, reference), *loaded, {});
            return loaded;
        })));
    }

    /// Lets go of those of this type that nothing but the cache holds, as one level gives way to the next.
    static std::size_t ReleaseUnused() { return Global<ContentLibrary>().ReleaseUnused(typeid(T)); }

    T* Get() const { return object.get(); }
    T* operator->() const {
        if (!object) detail::ThrowEmptyRef();
        return object.get();
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return object != nullptr; }
    bool operator==(const Asset&) const = default;

private:
    std::shared_ptr<T> object;
};

template <class T>
struct Codec<Asset<T>> {
    static void Read(const DataValue& value, Asset<T>& out, const ReadContext&) {
        out = value.IsNull() ? Asset<T>() : Asset<T>::Load(value);
    }
};

/// A kind of asset, listed so that the content check can load all of them.
struct AssetType {
    std::string_view folder;
    void (*load)(const DataValue& reference);

    static std::vector<AssetType>& All();

    template <class T>
    static bool Register() {
        All().push_back({T::Folder, [](const DataValue& reference) { Asset<T>::Load(reference); }});
        return true;
    }
};

} // namespace engine

/// Goes into the type's .cpp file, inside its namespace.
#define REGISTER_ASSET(Type) \
    [[maybe_unused]] static const bool isRegistered##Type = ::engine::AssetType::Register<Type>()
