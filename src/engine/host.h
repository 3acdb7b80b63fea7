#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/date_time.h"
#include "engine/event.h"

// What the engine asks of the machine it runs on, besides drawing, storage and the clock.
namespace engine {

class Application {
public:
    virtual ~Application() = default;
    virtual void Quit() = 0;
    virtual void OpenUrl(const std::string& url) = 0;
    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
    virtual bool IsDevelopment() const = 0;
    virtual std::string SystemLanguage() const = 0;  // ISO 639-1
    virtual std::string DeviceModel() const = 0;
};

class Files {
public:
    virtual ~Files() = default;

    // A baked asset. Throws, naming the file, when it cannot be read.
    virtual std::string ReadAsset(const std::string& name) const = 0;
    virtual bool HasAsset(const std::string& name) const = 0;

    // Files of the data folder. A write replaces the file in one step, or throws and leaves it as it was.
    virtual std::optional<std::string> ReadData(const std::string& name) const = 0;
    virtual void WriteData(const std::string& name, const std::string& text) = 0;

    // Renames a damaged file of the data folder so that nothing overwrites it.
    virtual void SetAside(const std::string& name) = 0;
};

// Each clip has one voice: playing it again starts it over.
class Audio {
public:
    virtual ~Audio() = default;
    virtual void Play(const std::string& clip, bool loop, float volume) = 0;
    virtual void Stop(const std::string& clip) = 0;
    virtual void SetVolume(const std::string& clip, float volume) = 0;
    virtual bool IsPlaying(const std::string& clip) const = 0;

    // Silences the looping clips while something else, such as an advert, has the stage.
    virtual void MuteLoops(bool muted) = 0;
};

struct VideoFrame {
    int width = 0, height = 0;
    int number = -1;
    std::vector<uint8_t> planes;  // Y, then U and V at half the width and height
};

class VideoStream {
public:
    virtual ~VideoStream() = default;
    virtual float Length() const = 0;  // seconds

    // Time only moves forwards.
    virtual const VideoFrame& FrameAt(float seconds) = 0;
};

class VideoDecoder {
public:
    virtual ~VideoDecoder() = default;

    // Null, with a log line, when the clip cannot be played.
    virtual std::unique_ptr<VideoStream> Open(const std::string& clip) = 0;
};

class NetworkTime {
public:
    virtual ~NetworkTime() = default;

    // The answer, or the failure, comes through `received`: whether it succeeded, and milliseconds since 1970.
    virtual void Request() = 0;
    virtual DateTime Now() const = 0;

    Event<bool, uint64_t> received;
};

// A setting that is unset, or of another type, reads as its default.
class RemoteSettings {
public:
    virtual ~RemoteSettings() = default;
    virtual void Refresh() = 0;
    virtual int GetInt(const char* key, int fallback) const = 0;
    virtual float GetFloat(const char* key, float fallback) const = 0;
    virtual bool GetBool(const char* key) const = 0;
    virtual std::string GetString(const char* key) const = 0;
};

}  // namespace engine
