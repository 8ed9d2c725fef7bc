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

/// A recipe as plain data, with the mesh of its model, which a worker thread may own.
struct Sprite::Plan {
    IVec2 size;
    std::vector<Figure> figures;
    std::optional<Portrait::Sitting> portrait;
    std::vector<Figure> over;
    float outline = 0;
    Color outlineColor;

    Bitmap Paint() const {
        Painting painting(size);
        for (const Figure& figure : figures) figure.Paint(painting);
        if (portrait) portrait->Paint(painting, outline + Breathing);
        for (const Figure& figure : over) figure.Paint(painting);
        if (outline > 0) painting.Outline(outline, outlineColor);
        return painting.ToBitmap();
    }
};

Sprite::Sprite() = default;

Sprite::Sprite(Bitmap bitmap) : size(bitmap.size), pixels(std::move(bitmap)) {}

Sprite::~Sprite() = default;

void Sprite::Describe(Fields& fields) {
    recipe = std::make_unique<Recipe>();
    fields.Optional("size", size);
    fields.Optional("repeat", repeat);
    fields.Optional("figures", recipe->figures);
    recipe->portrait.Describe(fields);
    fields.Optional("over", recipe->over);
    if (recipe->portrait.HasModel()) recipe->outline = static_cast<float>(size.y) / 32;
    fields.Optional("outline", recipe->outline);
    fields.Optional("outlineColor", recipe->outlineColor);
    fields.Check(size == glm::clamp(size, 1, MaxSize), "size must be from 1 to 1024");
    fields.Check(recipe->outline >= 0 && recipe->outline <= 32, "outline must be from 0 to 32");
    fields.Check(recipe->portrait.HasModel() || !recipe->figures.empty(), "a sprite needs a model or figures");
}

const Bitmap& Sprite::Pixels() const {
    if (pixels) return *pixels;
    if (paintingAhead.valid()) return pixels.emplace(paintingAhead.get());
    return pixels.emplace(MakePlan().Paint());
}

void Sprite::PaintAhead() const {
    if (pixels || paintingAhead.valid() || !recipe) return;
    paintingAhead = std::async(std::launch::async, [plan = MakePlan()] { return plan.Paint(); });
}

Sprite::Plan Sprite::MakePlan() const {
    Plan plan{.size = size};
    if (!recipe) return plan;
    plan.figures = recipe->figures;
    if (recipe->portrait.HasModel()) plan.portrait = recipe->portrait.Sit();
    plan.over = recipe->over;
    plan.outline = recipe->outline;
    plan.outlineColor = recipe->outlineColor;
    return plan;
}

const gl::Texture& Sprite::GetTexture() const {
    if (!texture) texture.emplace(size, Pixels().pixels.data(), gl::TextureOptions{.repeat = repeat, .mipmaps = true});
    return *texture;
}

} // namespace engine
