#include "platform/screen/jpeg_reader.h"

// jpeglib.h needs FILE and size_t declared before it.
#include <cstdio>

#include <jpeglib.h>

#include <algorithm>
#include <csetjmp>

namespace platform {

struct JpegReader::State {
    fs::path file;
    std::string bytes;
    jpeg_decompress_struct jpeg{};
    jpeg_error_mgr errors{};
    std::jmp_buf escape{};

    ~State() { jpeg_destroy_decompress(&jpeg); }

    // The library reports errors by a call that must not return, so the step must hold nothing that needs destroying.
    template <class Step>
    void Guard(Step step) {
        if (setjmp(escape) != 0) throw std::runtime_error("the asset " + file.string() + " is missing or damaged");
        step();
    }
};

JpegReader::JpegReader(const fs::path& file) : state_(std::make_unique<State>()) {
    State& state = *state_;
    state.file = file;
    state.bytes = ReadFile(file).value_or("");
    state.jpeg.err = jpeg_std_error(&state.errors);
    state.jpeg.client_data = &state;
    state.errors.error_exit = [](j_common_ptr jpeg) {
        std::longjmp(static_cast<State*>(jpeg->client_data)->escape, 1);
    };
    // A warning means that the file ends early or is garbled.
    state.errors.emit_message = [](j_common_ptr jpeg, int level) {
        if (level < 0) jpeg->err->error_exit(jpeg);
    };
    state.Guard([&] {
        jpeg_create_decompress(&state.jpeg);
        jpeg_mem_src(&state.jpeg, reinterpret_cast<const unsigned char*>(state.bytes.data()), state.bytes.size());
        jpeg_read_header(&state.jpeg, TRUE);
    });
}

JpegReader::~JpegReader() = default;

int JpegReader::FullWidth() const {
    return int(state_->jpeg.image_width);
}

void JpegReader::Begin(int halvings) {
    constexpr int kMostHalvings = 3;
    state_->jpeg.scale_denom = 1U << std::min(halvings, kMostHalvings);
    state_->jpeg.out_color_space = JCS_EXT_BGRA;
    state_->Guard([this] { jpeg_start_decompress(&state_->jpeg); });
}

int JpegReader::Width() const {
    return int(state_->jpeg.output_width);
}

int JpegReader::Height() const {
    return int(state_->jpeg.output_height);
}

void JpegReader::ReadRow(uint8_t* row) {
    state_->Guard([&] { jpeg_read_scanlines(&state_->jpeg, &row, 1); });
}

}  // namespace platform
