#include "engine/render/Bitmap.h"

#include <stdexcept>

#include <stb_image_write.h>

namespace engine {

void Bitmap::SavePng(const std::filesystem::path& file) const {
    // The file starts with the top row, so the rows are walked backward.
    const int stride = -size.x * static_cast<int>(sizeof(Rgba8));
    if (pixels.empty() || !stbi_write_png(file.c_str(), size.x, size.y, 4, &At(0, size.y - 1), stride)) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

} // namespace engine
