/*
 * Draws sheets of sprites and views of finished pictures, using Caption for the text on both.
 * SpriteSheet lays sprites out in a fixed grid of cells, while PictureView cuts a part out of the
 * composed picture and can mark coordinates and names on it.
 */
#include "baker/review.h"

#include <algorithm>

namespace baker {
namespace {

void Caption(cairo_t* canvas, const std::string& text, double centre, double baseline) {
    cairo_select_font_face(canvas, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(canvas, 12);
    cairo_text_extents_t extents;
    // The width is needed first, both to centre the text and to size the pale box that keeps it
    // readable.
    cairo_text_extents(canvas, text.c_str(), &extents);
    cairo_set_source_rgba(canvas, 1, 1, 1, 0.8);
    cairo_rectangle(canvas, centre - extents.width / 2 - 2, baseline - 11, extents.width + 5, 15);
    cairo_fill(canvas);
    cairo_set_source_rgb(canvas, 0, 0, 0);
    cairo_move_to(canvas, centre - extents.width / 2, baseline);
    cairo_show_text(canvas, text.c_str());
}

}  // namespace

Bitmap SpriteSheet(const Catalogue& catalogue, const std::vector<std::string>& names, Captions captions) {
    constexpr int kColumns = 10, kCellWidth = 144, kCellHeight = 134, kSize = 104;
    const int count = int(names.size());
    // Rounds the rows up: 23 names need (23 + 9) / 10 = 3.
    Bitmap sheet(kColumns * kCellWidth, (count + kColumns - 1) / kColumns * kCellHeight);
    sheet.Fill(Color::Parse("#b7c3cb"));
    for (int i = 0; i < count; ++i) {
        const int x = i % kColumns * kCellWidth, y = i / kColumns * kCellHeight;
        Bitmap sprite = catalogue.Render(names[i], kSize);
        const int left = x + 4 + (kSize - sprite.Width()) / 2, top = y + 6 + (kSize - sprite.Height()) / 2;
        sheet.Draw(sprite, left, top);
        // Blackens the sprite in place, so the coloured one has to be on the sheet already.
        for (Pixel& p : sprite.Pixels()) p = {0, 0, 0, p.a};
        sheet.Draw(sprite, x + kSize + 6, y + 80, 0.3);
        Caption(sheet.Open().get(), captions == Captions::kNames ? names[i] : std::to_string(i + 1), x + 66, y + 127);
    }
    return sheet;
}

Bitmap PictureView(const Picture& picture, Box part, bool annotate) {
    // Fits the part to 1480 pixels across but never enlarges the rendered pixels: 1000 units wide
    // gives 1.48, and 370 stops at 1.8.
    const double scale = std::min(kDensity, kPictureWidth / part.w);
    Bitmap view(int(part.w * scale), int(part.h * scale));
    // The composed picture starts at -740, -520 in units and already has kDensity pixels a unit,
    // hence the shift and the division.
    view.Draw(picture.Composed(), -(part.x + kPictureWidth / 2) * scale, -(part.y + kPictureHeight / 2) * scale,
              scale / kDensity);
    if (!annotate) return view;

    const Canvas canvas = view.Open();
    // One pass draws a vertical and a horizontal line; those outside the view fall off the bitmap.
    for (int line = -700; line <= 700; line += 100) {
        cairo_set_source_rgba(canvas.get(), 0, 0, 0, 0.3);
        cairo_rectangle(canvas.get(), (line - part.x) * scale, 0, 1, view.Height());
        cairo_rectangle(canvas.get(), 0, (line - part.y) * scale, view.Width(), 1);
        cairo_fill(canvas.get());
        Caption(canvas.get(), std::to_string(line), (line - part.x) * scale, 12);
        Caption(canvas.get(), std::to_string(line), 16, (line - part.y) * scale + 4);
    }
    for (const HiddenObject& object : picture.objects) {
        // Half the height below the centre, so the name sits under the object.
        const double bottom = object.Y() + object.image.bitmap.Height() / kDensity / 2;
        Caption(canvas.get(), object.name, (object.X() - part.x) * scale, (bottom - part.y) * scale + 11);
    }
    return view;
}

}  // namespace baker
