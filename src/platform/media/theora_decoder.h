#pragma once

#include "engine/host.h"

namespace platform {

// Plays the baked Ogg Theora clips. They are short, so each is read whole.
class TheoraDecoder : public engine::VideoDecoder {
public:
    explicit TheoraDecoder(const engine::Files& files) : files_(files) {}

    std::unique_ptr<engine::VideoStream> Open(const std::string& clip) override;

private:
    const engine::Files& files_;
};

}  // namespace platform
