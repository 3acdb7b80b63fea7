/*
 * Implements the bitmap that the baker draws on, with cairo and librsvg working directly on its
 * pixels. Drawing methods open a canvas that borrows the pixel memory, so the bitmap must stay in
 * place while one is in use. Crop, Scaled and RenderSvg each make a new bitmap, while Fill, Draw,
 * DrawSvg and Blur change the one they are called on.
 */
#include "baker/bitmap.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace baker {
namespace {

// One box blur along the rows, written out transposed so that the next call blurs the columns.
Bitmap BlurRowsAndTranspose(const Bitmap& source, int radius) {
    Bitmap result(source.Height(), source.Width());
    const int span = 2 * radius + 1;
    for (int y = 0; y < source.Height(); ++y) {
        std::array<int, 4> sum{};
        const auto add = [&](int x, int sign) {
            // Beyond the ends the edge pixel is repeated, so the borders do not fade to
            // transparent.
            const Pixel p = source.Sample(std::clamp(x, 0, source.Width() - 1), y);
            sum = {sum[0] + sign * p.b, sum[1] + sign * p.g, sum[2] + sign * p.r, sum[3] + sign * p.a};
        };
        // Loads all but the last pixel of the first window; each step then adds one on the right,
        // writes the mean and drops one on the left. With radius 1, the row 0, 90, 0 becomes 30,
        // 30, 30.
        for (int x = -radius; x < radius; ++x) add(x, 1);
        for (int x = 0; x < source.Width(); ++x) {
            add(x + radius, 1);
            result.At(y, x) = {uint8_t(sum[0] / span), uint8_t(sum[1] / span), uint8_t(sum[2] / span),
                               uint8_t(sum[3] / span)};
            add(x - radius, -1);
        }
    }
    return result;
}

void ThrowIfSet(GError* error) {
    if (!error) return;
    // Copied first, because freeing the error frees its message.
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

}  // namespace

Bitmap::Surface Bitmap::AsSurface() const {
    // cairo has no read-only surfaces; the const callers only use this one as a source.
    auto* data = reinterpret_cast<unsigned char*>(const_cast<Pixel*>(pixels_.data()));
    // The surface borrows the pixels and does not own them. Four bytes a pixel leave no padding
    // between rows, so the stride is simply the width times 4.
    return {cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, width_, height_, width_ * 4),
            cairo_surface_destroy};
}

Canvas Bitmap::Open() {
    // The temporary surface may go at once, as the context holds its own reference to it.
    return {cairo_create(AsSurface().get()), cairo_destroy};
}

void Bitmap::Fill(Color color) {
    const Canvas canvas = Open();
    cairo_set_source_rgb(canvas.get(), color.r, color.g, color.b);
    cairo_paint(canvas.get());
}

void Bitmap::Draw(const Bitmap& source, double x, double y, double scale, cairo_operator_t mode) {
    if (source.Empty()) return;
    const Canvas canvas = Open();
    // Moving before scaling keeps x and y in pixels of the target: with x 10 and scale 2, the
    // source's column 3 lands at 16.
    cairo_translate(canvas.get(), x, y);
    cairo_scale(canvas.get(), scale, scale);
    cairo_set_operator(canvas.get(), mode);
    cairo_set_source_surface(canvas.get(), source.AsSurface().get(), 0, 0);
    // Without this, a scaled image would blend with transparency at its edges. It belongs to the
    // current source, so it has to follow the call that sets it.
    cairo_pattern_set_extend(cairo_get_source(canvas.get()), CAIRO_EXTEND_PAD);
    cairo_rectangle(canvas.get(), 0, 0, source.width_, source.height_);
    cairo_fill(canvas.get());
}

void Bitmap::DrawSvg(const std::string& svg) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    ThrowIfSet(error);
    const Canvas canvas = Open();
    const RsvgRectangle viewport{0, 0, double(width_), double(height_)};
    rsvg_handle_render_document(handle.get(), canvas.get(), &viewport, &error);
    ThrowIfSet(error);
}

void Bitmap::Blur(int radius) {
    // Two box blurs each way are close enough to a Gaussian.
    for (int pass = 0; pass < 4; ++pass) *this = BlurRowsAndTranspose(*this, radius);
}

Area Bitmap::InkBounds() const {
    constexpr int kFaintest = 4;
    int left = width_, right = -1, top = height_, bottom = -1;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            // Nearly invisible pixels do not count as ink.
            if (Sample(x, y).a < kFaintest) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    // Ink at (3, 5) and (7, 6) alone gives x 3, y 5, width 5 and height 2. Without ink the area is
    // all zeros.
    return right < 0 ? Area{} : Area{left, top, right - left + 1, bottom - top + 1};
}

Bitmap Bitmap::Crop(Area area) const {
    Bitmap result(area.width, area.height);
    for (int y = 0; y < area.height; ++y) {
        // Sample gives transparent pixels outside the source, so the area may reach over its
        // edges.
        for (int x = 0; x < area.width; ++x) result.At(x, y) = Sample(area.x + x, area.y + y);
    }
    return result;
}

Bitmap Bitmap::Scaled(double scale) const {
    // Rounded to whole pixels: a width of 101 at scale 0.5 becomes 51.
    Bitmap result(int(std::lround(width_ * scale)), int(std::lround(height_ * scale)));
    result.Draw(*this, 0, 0, scale);
    return result;
}

Bitmap RenderSvg(const std::string& svg, double width, double height, double scale) {
    Bitmap bitmap(int(std::lround(width * scale)), int(std::lround(height * scale)));
    bitmap.DrawSvg(svg);
    return bitmap;
}

}  // namespace baker
