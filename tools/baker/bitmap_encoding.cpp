// jpeglib.h needs FILE and size_t declared before it.
#include <cstdio>

#include <jpeglib.h>
#include <webp/encode.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "baker/bitmap.h"

namespace baker {

// Turns the bitmap into PNG, JPEG or WebP bytes held in a string. PNG goes through a cairo
// surface, JPEG through libjpeg and WebP through libwebp. The stored colors are premultiplied by
// alpha, so the WebP path first restores straight colors in a copy, while the JPEG path passes the
// stored values on and drops alpha.
std::string Bitmap::Png() const {
    std::string bytes;
    const auto append = [](void* target, const unsigned char* data, unsigned length) {
        static_cast<std::string*>(target)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_write_to_png_stream(AsSurface().get(), append, &bytes);
    return bytes;
}

std::string Bitmap::Jpeg(int quality) const {
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&jpeg, &buffer, &size);
    jpeg.image_width = unsigned(width_);
    jpeg.image_height = unsigned(height_);
    jpeg.input_components = 4;
    jpeg.in_color_space = JCS_EXT_BGRX;
    // The defaults are chosen from in_color_space, so the input has to be described before this
    // call and the quality set after it.
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, quality, TRUE);
    jpeg.optimize_coding = TRUE;
    jpeg_start_compress(&jpeg, TRUE);
    while (jpeg.next_scanline < jpeg.image_height) {
        auto* row = reinterpret_cast<JSAMPROW>(const_cast<Pixel*>(&pixels_[size_t(jpeg.next_scanline) * width_]));
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    // The bytes are copied out before the buffer goes, since libjpeg allocated it with malloc and
    // leaves freeing it to the caller.
    std::string bytes(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);
    return bytes;
}

std::string Bitmap::Webp(float quality) const {
    std::vector<Pixel> straight = pixels_;
    for (Pixel& p : straight) {
        if (p.a == 0) continue;
        // Divides alpha out, rounding to nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128.
        // The cap holds a color above its alpha at 255.
        const auto undo = [&](uint8_t value) { return uint8_t(std::min(255, (value * 255 + p.a / 2) / p.a)); };
        p = {undo(p.b), undo(p.g), undo(p.r), p.a};
    }
    const auto* data = reinterpret_cast<const uint8_t*>(straight.data());
    uint8_t* buffer = nullptr;
    const size_t size = quality >= 100 ? WebPEncodeLosslessBGRA(data, width_, height_, width_ * 4, &buffer)
                                       : WebPEncodeBGRA(data, width_, height_, width_ * 4, quality, &buffer);
    if (size == 0) throw std::runtime_error("the WebP encoder failed");
    std::string bytes(reinterpret_cast<const char*>(buffer), size);
    WebPFree(buffer);
    return bytes;
}

}  // namespace baker
