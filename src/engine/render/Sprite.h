#pragma once

#include <memory>
#include <optional>

#include "engine/content/Asset.h"
#include "engine/render/Bitmap.h"
#include "engine/render/gl/Texture.h"

namespace engine {

/// A picture as an asset, rendered from a model or painted from flat figures: see docs/content/sprites.md. Its pixels
/// are made at first use. Their colours are premultiplied by alpha, and (0, 0) is the bottom left.
class Sprite {
public:
    static constexpr std::string_view Folder = "sprites";

    Sprite();
    /// Takes premultiplied pixels.
    explicit Sprite(Bitmap pixels);
    ~Sprite();

    void Describe(Fields& fields);

    /// In pixels.
    IVec2 Size() const { return size; }
    /// Needs no graphics device.
    const Bitmap& Pixels() const;
    /// Only while drawing. The first call changes which texture is bound to unit 0, and nothing else.
    const gl::Texture& GetTexture() const;

private:
    struct Recipe;

    IVec2 size{128, 128};
    bool repeat = false;
    std::unique_ptr<Recipe> recipe;
    mutable std::optional<Bitmap> pixels;
    mutable std::optional<gl::Texture> texture;
};

} // namespace engine
