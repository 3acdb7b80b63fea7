#pragma once

#include <cstdint>
#include <memory>

#include "platform/storage/file_io.h"

namespace platform {

// Decodes a JPEG file a few rows at a time, so that a backdrop never has to be in memory beside its texture.
// It throws, naming the file, when that is missing or damaged.
class JpegReader {
public:
    explicit JpegReader(const fs::path& file);
    ~JpegReader();

    int FullWidth() const;

    // After this the picture has its width and height.
    void Begin(int halvings);
    int Width() const;
    int Height() const;

    // The next row, as blue, green, red and an opaque alpha.
    void ReadRow(uint8_t* row);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace platform
