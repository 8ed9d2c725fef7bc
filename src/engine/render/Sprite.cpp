/*
 * Reads a recipe for a picture, paints it when its pixels are first asked for, and then keeps
 * them. The texture is made from those pixels at its own first use. A sprite built from a bitmap
 * has its pixels from the start and needs no recipe.
 */
#include "engine/render/Sprite.h"

#include "engine/render/sprite/Figure.h"
#include "engine/render/sprite/Portrait.h"

namespace engine {

REGISTER_ASSET(Sprite);

namespace {
constexpr int MaxSize = 1024;
/// Clear pixels round a model, which keep its edge smooth when the sprite is scaled.
constexpr float Breathing = 2;
} // namespace

struct Sprite::Recipe {
    std::vector<Figure> figures;
    Portrait portrait;
    std::vector<Figure> over;
    float outline = 0;
    Color outlineColor = {0.17f, 0.13f, 0.25f, 1};
};

Sprite::Sprite() = default;

// The size is declared before the pixels, so it is read before the bitmap is moved from.
Sprite::Sprite(Bitmap bitmap) : size(bitmap.size), pixels(std::move(bitmap)) {}

Sprite::~Sprite() = default;

void Sprite::Describe(Fields& fields) {
    recipe = std::make_unique<Recipe>();
    fields.Optional("size", size);
    fields.Optional("repeat", repeat);
    fields.Optional("figures", recipe->figures);
    recipe->portrait.Describe(fields);
    fields.Optional("over", recipe->over);
    // The default depends on the size and the portrait, so both are read first: a model sprite 128
    // pixels high gets an outline of 4. At the greatest height it is 32, just within the check
    // below.
    if (recipe->portrait.HasModel()) recipe->outline = static_cast<float>(size.y) / 32;
    fields.Optional("outline", recipe->outline);
    fields.Optional("outlineColor", recipe->outlineColor);
    fields.Check(size == glm::clamp(size, 1, MaxSize), "size must be from 1 to 1024");
    fields.Check(recipe->outline >= 0 && recipe->outline <= 32, "outline must be from 0 to 32");
    fields.Check(recipe->portrait.HasModel() || !recipe->figures.empty(), "a sprite needs a model or figures");
}

const Bitmap& Sprite::Pixels() const {
    if (pixels) return *pixels;
    Painting painting(size);
    if (recipe) {
        for (const Figure& figure : recipe->figures) figure.Paint(painting);
        // The model leaves room for its outline and the clear pixels: 4 + 2 = 6 at a height of
        // 128.
        if (recipe->portrait.HasModel()) recipe->portrait.Paint(painting, recipe->outline + Breathing);
        for (const Figure& figure : recipe->over) figure.Paint(painting);
        if (recipe->outline > 0) painting.Outline(recipe->outline, recipe->outlineColor);
    }
    return pixels.emplace(painting.ToBitmap());
}

const gl::Texture& Sprite::GetTexture() const {
    if (!texture) texture.emplace(size, Pixels().pixels.data(), gl::TextureOptions{.repeat = repeat, .mipmaps = true});
    return *texture;
}

} // namespace engine
