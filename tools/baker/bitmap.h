#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "baker/color.h"

namespace baker {

// Premultiplied, in cairo's byte order on a little-endian machine.
struct Pixel {
    uint8_t b = 0, g = 0, r = 0, a = 0;
};

struct Area {
    int x = 0, y = 0, width = 0, height = 0;
};

using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height) : width_(width), height_(height), pixels_(size_t(width) * size_t(height)) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return pixels_.empty(); }
    std::vector<Pixel>& Pixels() { return pixels_; }
    const std::vector<Pixel>& Pixels() const { return pixels_; }
    Pixel& At(int x, int y) { return pixels_[size_t(y) * size_t(width_) + size_t(x)]; }

    // Transparent outside the bitmap.
    Pixel Sample(int x, int y) const {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
        return pixels_[size_t(y) * size_t(width_) + size_t(x)];
    }

    // A drawing context on these pixels; it must not outlive the bitmap.
    Canvas Open();

    void Fill(Color color);
    void Draw(const Bitmap& source, double x, double y, double scale = 1, cairo_operator_t mode = CAIRO_OPERATOR_OVER);
    void DrawSvg(const std::string& svg);  // over the whole bitmap
    void Blur(int radius);

    Area InkBounds() const;
    Bitmap Crop(Area area) const;
    Bitmap Scaled(double scale) const;

    std::string Png() const;
    std::string Jpeg(int quality) const;
    std::string Webp(float quality) const;

private:
    using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
    Surface AsSurface() const;

    int width_ = 0, height_ = 0;
    std::vector<Pixel> pixels_;
};

// Renders a whole document, `width` by `height` of its units, at `scale` pixels a unit.
Bitmap RenderSvg(const std::string& svg, double width, double height, double scale);

}  // namespace baker
