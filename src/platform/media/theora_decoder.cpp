/*
 * Turns a whole Ogg Theora file into frames on demand. Open passes the file's bytes to Unpack,
 * which cuts them into packets; TheoraStream keeps these and feeds them to the decoder in order.
 * The first three packets are headers and each later one is a frame, so a time maps straight to a
 * packet. Decoding only runs forward and skips nothing, because a frame can build on those before
 * it.
 */
#include "platform/media/theora_decoder.h"

#include <theora/theoradec.h>

#include <algorithm>
#include <cstring>

#include "engine/log.h"

namespace platform {
namespace {

using Packet = std::vector<unsigned char>;

// The packets of a file that holds one stream.
std::vector<Packet> Unpack(const std::string& bytes) {
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    std::ranges::copy(bytes, ogg_sync_buffer(&sync, long(bytes.size())));
    ogg_sync_wrote(&sync, long(bytes.size()));
    ogg_stream_state stream;
    ogg_stream_init(&stream, 0);
    std::vector<Packet> packets;
    for (ogg_page page; ogg_sync_pageout(&sync, &page) == 1;) {
        // The stream takes only pages with its own serial number, which the opening page reveals.
        if (ogg_page_bos(&page)) ogg_stream_reset_serialno(&stream, ogg_page_serialno(&page));
        ogg_stream_pagein(&stream, &page);
        for (ogg_packet packet; ogg_stream_packetout(&stream, &packet) == 1;) {
            // libogg reuses its memory on later calls, so the packet is copied out.
            packets.emplace_back(packet.packet, packet.packet + packet.bytes);
        }
    }
    ogg_stream_clear(&stream);
    ogg_sync_clear(&sync);
    return packets;
}

class TheoraStream : public engine::VideoStream {
public:
    explicit TheoraStream(std::vector<Packet> packets) : packets_(std::move(packets)) {
        th_info info;
        th_comment comment;
        th_setup_info* setup = nullptr;
        th_info_init(&info);
        th_comment_init(&comment);
        // At least one frame has to follow the headers, or FrameAt would have nothing to show.
        bool readable = packets_.size() > kHeaders;
        for (size_t i = 0; readable && i < kHeaders; ++i) {
            ogg_packet header = PacketAt(i);
            readable = th_decode_headerin(&info, &comment, &setup, &header) > 0;
        }
        if (readable && info.pixel_fmt == TH_PF_420) decoder_.reset(th_decode_alloc(&info, setup));
        // A null decoder_ stands for any failure above, so that setup and comment are released
        // before the throw.
        th_setup_free(setup);
        th_comment_clear(&comment);
        if (!decoder_) throw std::runtime_error("it is not a Theora video");

        framesPerSecond_ = float(info.fps_numerator) / float(info.fps_denominator);
        frame_.width = int(info.frame_width);
        frame_.height = int(info.frame_height);
    }

    float Length() const override { return float(Frames()) / framesPerSecond_; }

    const engine::VideoFrame& FrameAt(float seconds) override {
        // Past the end the last frame stays: with 50 frames at 25 a second, 3 seconds asks for 75
        // and gets 49. A time before the current frame gets the current one.
        const int wanted = std::min(int(seconds * framesPerSecond_), Frames() - 1);
        if (frame_.number >= wanted) return frame_;
        while (frame_.number < wanted) {
            const ogg_packet packet = PacketAt(kHeaders + size_t(++frame_.number));
            th_decode_packetin(decoder_.get(), &packet, nullptr);
        }
        th_ycbcr_buffer planes;
        th_decode_ycbcr_out(decoder_.get(), planes);
        frame_.planes.clear();
        for (const th_img_plane& plane : planes) {
            // Rows lie stride bytes apart, which can differ from the width, so they are packed one
            // by one. At 640 by 480 the three planes take 307200, 76800 and 76800 bytes.
            for (ptrdiff_t row = 0; row < plane.height; ++row) {
                const unsigned char* start = plane.data + row * plane.stride;
                frame_.planes.insert(frame_.planes.end(), start, start + plane.width);
            }
        }
        return frame_;
    }

private:
    static constexpr size_t kHeaders = 3;

    int Frames() const { return int(packets_.size() - kHeaders); }
    ogg_packet PacketAt(size_t index) {
        // Only the first packet is marked as the stream's start, without which libtheora refuses
        // the first header. The -1 is an unknown granule position.
        return {packets_[index].data(), long(packets_[index].size()), index == 0, 0, -1, ogg_int64_t(index)};
    }

    std::vector<Packet> packets_;
    std::unique_ptr<th_dec_ctx, void (*)(th_dec_ctx*)> decoder_{nullptr, th_decode_free};
    float framesPerSecond_ = 1;
    engine::VideoFrame frame_;
};

}  // namespace

std::unique_ptr<engine::VideoStream> TheoraDecoder::Open(const std::string& clip) {
    try {
        return std::make_unique<TheoraStream>(Unpack(files_.ReadAsset(clip)));
    } catch (const std::exception& error) {
        engine::LogWarning("The asset {} cannot be played: {}", clip, error.what());
        return nullptr;
    }
}

}  // namespace platform
