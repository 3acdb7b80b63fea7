/*
 * Renders a scene into separate layers: a backdrop, and for each object an image, a shadow and the
 * piece of the front layer that covers it. RenderPicture places the objects against the bare
 * backdrop, whose colours tint them, and only then adds the front layer and the light. TuckBehind
 * comes last, since it copies pixels from the lit front. Composed stacks the layers again. Scene
 * units have their origin in the picture's centre; pixels count from the top left corner, kDensity
 * to a unit.
 */
#include "baker/picture.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace baker {
namespace {

constexpr double kDefaultTint = 0.18;
constexpr double kLightDensity = 0.2;  // light is soft, so it is rendered small and enlarged

// Calls `visit(pixel, x, y)` with the pixel's place on the backdrop.
template <class Visit>
void ForEachPixel(Patch& patch, Visit visit) {
    for (int y = 0; y < patch.bitmap.Height(); ++y) {
        for (int x = 0; x < patch.bitmap.Width(); ++x) visit(patch.bitmap.At(x, y), patch.x + x, patch.y + y);
    }
}

// Pixels hold colours already multiplied by alpha, so all four channels shrink together. `share`
// must lie within 0 to 1, and fractions are cut off.
Pixel Faded(Pixel p, double share) {
    return {uint8_t(p.b * share), uint8_t(p.g * share), uint8_t(p.r * share), uint8_t(p.a * share)};
}

// The mean colour of `source(pixel, x, y)` over the patch's drawn pixels.
template <class Source>
Color MeanColor(Patch& patch, Source source) {
    // Dividing by the summed alpha undoes the premultiplication: source pixels of red 100 and
    // alpha 200 average to about 0.5. The weight starts at 1 so that a patch with nothing drawn
    // gives black and not 0 / 0.
    double r = 0, g = 0, b = 0, weight = 1;
    ForEachPixel(patch, [&](Pixel own, int x, int y) {
        const Pixel p = source(own, x, y);
        r += p.r * own.a;
        g += p.g * own.a;
        b += p.b * own.a;
        weight += p.a * own.a;
    });
    return {r / weight, g / weight, b / weight};
}

// Moves the colours towards `target` and keeps each pixel as much lighter or darker than the rest as it was.
void Tint(Patch& patch, Color target, double share) {
    // Taken before the loop below, which changes the pixels it is measured on.
    const double mean = MeanColor(patch, [](Pixel own, int, int) { return own; }).Luma();
    ForEachPixel(patch, [&](Pixel& p, int, int) {
        // The next line divides by alpha.
        if (p.a == 0) return;
        const Color own{double(p.r) / p.a, double(p.g) / p.a, double(p.b) / p.a};
        const Color mixed = own.Mix(target.Tone((own.Luma() - mean) * 8), share);
        // Scaling by alpha premultiplies again: 0.5 at alpha 128 becomes 64. The clamp keeps a
        // channel from exceeding its alpha.
        const auto byte = [&](double value) { return uint8_t(std::clamp(value, 0., 1.) * p.a); };
        p = {byte(mixed.b), byte(mixed.g), byte(mixed.r), p.a};
    });
}

// "0.4" goes that far towards what lies under the object; "#b87333 0.7" towards that colour.
void ApplyTint(Patch& patch, const std::string& tint, const Bitmap& backdrop) {
    // This is the target unless a "#" word replaces it. Words may come in either order, the last
    // of each kind wins, and an empty tint keeps both defaults.
    Color target = MeanColor(patch, [&](Pixel, int x, int y) { return backdrop.Sample(x, y); });
    double share = kDefaultTint;
    std::istringstream words(tint);
    for (std::string word; words >> word;) {
        if (word.starts_with('#')) {
            target = Color::Parse(word);
        } else {
            share = std::stod(word);
        }
    }
    Tint(patch, target, std::clamp(share, 0., 1.));
}

// "wall" is a close shadow to the lower right; "ground" adds a pool under the object's feet.
Patch CastShadow(const Patch& image, const std::string& kind) {
    if (kind == "none") return {};
    if (kind != "wall" && kind != "ground") throw std::runtime_error("shadow must be ground, wall or none");
    // Room on each side for the offset, the blur and the pool. The patch moves back by the same
    // margin, so the shadow stays aligned with its image.
    constexpr int kMargin = 26;
    const int w = image.bitmap.Width(), h = image.bitmap.Height();
    Patch shadow{Bitmap(w + 2 * kMargin, h + 2 * kMargin), image.x - kMargin, image.y - kMargin};
    shadow.bitmap.Draw(image.bitmap, kMargin + 3, kMargin + 4);
    if (kind == "ground") {
        // Only the silhouette is weakened; the pool is drawn afterwards at full strength.
        for (Pixel& p : shadow.bitmap.Pixels()) p = Faded(p, 0.5);
        // The lowest quarter sets the pool's width, so a wide top on a narrow foot gets a narrow
        // pool. Subtracting keeps the last rows despite rounding: a height of 10 gives rows 7 to
        // 9.
        const Area feet = image.bitmap.Crop({0, h * 3 / 4, w, h - h * 3 / 4}).InkBounds();
        const Canvas canvas = shadow.bitmap.Open();
        cairo_translate(canvas.get(), kMargin + feet.x + feet.width / 2. + 5, kMargin + h - 4);
        // Makes an ellipse of the unit circle below: feet 60 pixels wide give radii of 39 and 6.6.
        // The arc's end, 7, is just past a full turn in radians.
        cairo_scale(canvas.get(), feet.width / 2. + 9, std::clamp(feet.width * 0.11, 5., 13.));
        cairo_arc(canvas.get(), 0, 0, 1, 0, 7);
        cairo_fill(canvas.get());
    }
    shadow.bitmap.Blur(3);
    // Only the blurred alpha is used, so the colours drawn so far do not matter. Full alpha ends
    // at 107 of 255.
    for (Pixel& p : shadow.bitmap.Pixels()) p = Faded({52, 22, 32, 255}, p.a / 255. * 0.42);
    return shadow;
}

// Needs `front` with its light already on, because the cover is drawn over the object and has to
// match the backdrop around it.
void TuckBehind(HiddenObject& object, const Bitmap& front) {
    Patch cover = object.image;
    // Starting at 1 avoids 0 / 0 for an image without drawn pixels.
    double drawn = 1, hidden = 0;
    ForEachPixel(cover, [&](Pixel& p, int x, int y) {
        drawn += p.a;
        // From alpha 64 up the front covers in full; at 32 it covers by half, which keeps the
        // object's soft edge soft.
        p = Faded(front.Sample(x, y), std::min(1., p.a / 64.));
        hidden += p.a;
    });
    object.hidden = hidden / drawn;
    // Otherwise the cover stays empty, and WritePicture leaves it out of the atlas and the JSON.
    if (cover.bitmap.InkBounds().width > 0) object.cover = std::move(cover.bitmap);
    // The backdrop already contains the front layer, so a shadow drawn on it would darken the
    // front too. It is cut away where the front is opaque.
    ForEachPixel(object.shadow, [&](Pixel& p, int x, int y) { p = Faded(p, 1 - front.Sample(x, y).a / 255.); });
}

HiddenObject PlaceObject(const Studio& studio, const Element& e, const Bitmap& backdrop) {
    HiddenObject object;
    object.name = e.Text("name");
    object.sprite = e.Text("sprite");
    object.size = e.Size("size", 0);
    Patch& image = object.image;
    image.bitmap = studio.catalogue.Render(object.sprite, object.size * kDensity, e.Number("angle", 0), e.Has("flip"));
    const double height = image.bitmap.Height() / kDensity;
    // "on" is where the bottom edge stands and "from" where the top edge hangs. With a height of
    // 60, on 100 gives a centre of 70 and from 100 gives 130.
    const double y = e.Has("on")     ? e.Number("on") - height / 2
                     : e.Has("from") ? e.Number("from") + height / 2
                                     : e.Number("y");
    // An image 100 pixels wide at x 0 starts at 740 * 1.8 - 50 = 1282.
    image.x = int(std::lround((e.Number("x") + kPictureWidth / 2) * kDensity - image.bitmap.Width() / 2.));
    image.y = int(std::lround((y + kPictureHeight / 2) * kDensity - image.bitmap.Height() / 2.));
    // Tint and shadow both read the image's place, so it has to be set by now.
    ApplyTint(image, e.Text("tint"), backdrop);
    object.shadow = CastShadow(image, e.Text("shadow", e.Has("on") ? "ground" : "wall"));
    return object;
}

// The picture's own light, over a faint mottle and darkened corners that all pictures share.
Bitmap RenderLight(const Drawing& drawing) {
    Bitmap light(int(kPictureWidth * kLightDensity), int(kPictureHeight * kLightDensity));
    // The fixed seed gives every picture the same mottle on each run.
    std::mt19937 dice(1);
    for (Pixel& p : light.Pixels()) p = Faded(dice() % 2 ? Pixel{225, 245, 255, 255} : Pixel{60, 30, 40, 255}, 0.05);
    light.Blur(1);
    const std::string corners =
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 148 104"><radialGradient id="v" r=".72">)"
        R"(<stop offset=".55" stop-color="#281c48" stop-opacity="0"/><stop offset="1" stop-color="#281c48" )"
        R"svg(stop-opacity=".3"/></radialGradient><rect width="148" height="104" fill="url(#v)"/></svg>)svg";
    for (const std::string& svg : {corners, drawing.SvgOf("light")}) {
        if (!svg.empty()) light.Draw(RenderSvg(svg, kPictureWidth, kPictureHeight, kLightDensity), 0, 0);
    }
    // Nine times larger, from 296 by 208 to the backdrop's 2664 by 1872 pixels.
    return light.Scaled(kDensity / kLightDensity);
}

}  // namespace

Picture RenderPicture(const Studio& studio, const Drawing& drawing, const std::string& scene) {
    // "usa2" splits into "usa" and 2.
    const size_t digits = scene.find_first_of("0123456789");
    if (digits == std::string::npos) throw std::runtime_error("a picture is named after its country and number");
    Picture picture;
    picture.country = scene.substr(0, digits);
    picture.number = std::stoi(scene.substr(digits));
    picture.backdropSprites = drawing.SpritesDrawn();
    // Left unlit and without the front, since objects take their tint from it and receive the
    // light themselves later.
    picture.backdrop = RenderSvg(drawing.SvgWithout({"front", "light"}), kPictureWidth, kPictureHeight, kDensity);

    const Bitmap light = RenderLight(drawing);
    const std::string frontSvg = drawing.SvgOf("front");
    Bitmap front = frontSvg.empty() ? Bitmap() : RenderSvg(frontSvg, kPictureWidth, kPictureHeight, kDensity);
    for (const pugi::xpath_node& found : drawing.Root().select_nodes("//object")) {
        const Element element(found.node(), 0);
        try {
            picture.objects.push_back(PlaceObject(studio, element, picture.backdrop));
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("object \"{}\": {}", element.Text("name"), error.what()));
        }
    }

    picture.backdrop.Draw(front, 0, 0);
    // ATOP keeps the alpha of what is drawn on, so light falls on drawn pixels and fills no gaps.
    picture.backdrop.Draw(light, 0, 0, 1, CAIRO_OPERATOR_ATOP);
    if (!front.Empty()) front.Draw(light, 0, 0, 1, CAIRO_OPERATOR_ATOP);
    for (HiddenObject& object : picture.objects) {
        // The negative offset gives the object the light of its own place in the picture.
        object.image.bitmap.Draw(light, -object.image.x, -object.image.y, 1, CAIRO_OPERATOR_ATOP);
        TuckBehind(object, front);
    }
    return picture;
}

Bitmap Picture::Composed() const {
    Bitmap result = backdrop;
    // All shadows go down before the first object, so none falls on a neighbour.
    for (const HiddenObject& object : objects) {
        if (object.name != kMascot) result.Draw(object.shadow.bitmap, object.shadow.x, object.shadow.y);
    }
    for (const HiddenObject& object : objects) {
        if (object.name == kMascot) continue;
        result.Draw(object.image.bitmap, object.image.x, object.image.y);
        // Each cover follows its own image directly, which puts the front layer back over that
        // object.
        result.Draw(object.cover, object.image.x, object.image.y);
    }
    return result;
}

}  // namespace baker
