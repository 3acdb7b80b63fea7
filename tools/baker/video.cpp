/*
 * Makes a video of slow moves across rendered pictures under a fixed title drawing, as a Theora
 * stream in Ogg held in memory. RenderVideo composes the frames and Encoder turns them into bytes.
 * The headers are written on construction, then each Add appends one frame. The bytes are complete
 * only after an Add with `last` set.
 */
#include "baker/video.h"

#include <theora/theoraenc.h>

#include <array>
#include <cmath>

#include "baker/bake.h"
#include "baker/picture.h"

namespace baker {
namespace {

constexpr int kFramesPerSecond = 24;
constexpr int kQuality = 28;  // of 63

class Encoder {
public:
    // Theora wants both sides to be multiples of 16.
    Encoder(int width, int height) {
        th_info info;
        th_info_init(&info);
        info.frame_width = info.pic_width = unsigned(width);
        info.frame_height = info.pic_height = unsigned(height);
        info.fps_numerator = kFramesPerSecond;
        info.fps_denominator = 1;
        info.pixel_fmt = TH_PF_420;
        info.quality = kQuality;
        encoder_ = th_encode_alloc(&info);
        if (!encoder_) throw std::runtime_error("a video's sides must be multiples of 16");
        ogg_stream_init(&stream_, 1);
        th_comment comment;
        th_comment_init(&comment);
        // Decoders need the header packets before the first frame.
        for (ogg_packet header; th_encode_flushheader(encoder_, &comment, &header) > 0;) Write(header);
        th_comment_clear(&comment);
    }
    // A copy would free the same encoder and stream twice.
    Encoder(const Encoder&) = delete;
    ~Encoder() {
        ogg_stream_clear(&stream_);
        th_encode_free(encoder_);
    }

    void Add(const Bitmap& frame, bool last) {
        // The 4:2:0 format stores both colour planes at half the width and height; only brightness
        // uses the full frame.
        const Bitmap half = frame.Scaled(0.5);
        // BT.601: the weights of red, green and blue, and an offset.
        constexpr std::array<std::array<double, 4>, 3> kPlanes = {
            {{0.257, 0.504, 0.098, 16}, {-0.148, -0.291, 0.439, 128}, {0.439, -0.368, -0.071, 128}}};
        // `planes` only points into these vectors, so they must live until the frame has been
        // handed over.
        std::array<std::vector<unsigned char>, 3> samples;
        th_ycbcr_buffer planes;
        for (size_t i = 0; i < kPlanes.size(); ++i) {
            // White gives 0.859 * 255 + 16 = 235 for brightness and 128 for both colour planes;
            // black gives 16.
            const Bitmap& source = i == 0 ? frame : half;
            const auto [r, g, b, offset] = kPlanes[i];
            for (const Pixel p : source.Pixels())
                samples[i].push_back(uint8_t(std::lround(r * p.r + g * p.g + b * p.b + offset)));
            planes[i] = {source.Width(), source.Height(), source.Width(), samples[i].data()};
        }
        th_encode_ycbcr_in(encoder_, planes);
        // Takes out what the encoder has ready before the next frame goes in. `last` marks the end
        // of the stream.
        for (ogg_packet packet; th_encode_packetout(encoder_, last, &packet) > 0;) Write(packet);
    }

    const std::string& Bytes() const { return bytes_; }

private:
    void Write(ogg_packet& packet) {
        ogg_stream_packetin(&stream_, &packet);
        // Flushing forces out a page even when it is not full, so no packet is left behind in the
        // stream at the end.
        for (ogg_page page; ogg_stream_flush(&stream_, &page) != 0;) {
            bytes_.append(page.header, page.header + page.header_len);
            bytes_.append(page.body, page.body + page.body_len);
        }
    }

    th_enc_ctx* encoder_;
    ogg_stream_state stream_{};
    std::string bytes_;
};

}  // namespace

std::string RenderVideo(const Studio& studio, const Drawing& drawing) {
    const Box box = drawing.ViewBox();
    // One pixel a unit, so the drawing's view box sets the video's size and must suit the encoder.
    const Bitmap titles = RenderSvg(drawing.SvgWithout({}), box.w, box.h, 1);
    Encoder encoder(titles.Width(), titles.Height());
    for (const pugi::xml_node node : drawing.Root().children("shot")) {
        const Element shot(node, 0);
        const std::string scene = shot.Text("picture");
        // Rendered once for each shot, then brought back to one pixel a unit; the frames only
        // shift it.
        const Bitmap view =
            RenderPicture(studio, Drawing(studio, PictureSource(studio, scene)), scene).Composed().Scaled(1 / kDensity);
        const int frames = int(shot.Size("seconds", 2) * kFramesPerSecond);
        for (int i = 0; i < frames; ++i) {
            // Two seconds make 48 frames, and t runs from 0 to 47/48, so the move stops just short
            // of x2, y2.
            const double t = double(i) / frames;
            Bitmap frame(titles.Width(), titles.Height());
            // Puts the point x, y in the frame's centre: in a box 1280 wide, x 50 shifts the view
            // by -150, and 740 + 50 - 150 = 640.
            frame.Draw(view, (box.w - kPictureWidth) / 2 - std::lerp(shot.Number("x"), shot.Number("x2"), t),
                       (box.h - kPictureHeight) / 2 - std::lerp(shot.Number("y"), shot.Number("y2"), t));
            frame.Draw(titles, 0, 0);
            // True only for the final frame of the final shot.
            encoder.Add(frame, i == frames - 1 && !node.next_sibling("shot"));
        }
    }
    return encoder.Bytes();
}

}  // namespace baker
