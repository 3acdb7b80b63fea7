#include "platform/storage/log_check.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <string_view>

namespace platform {
namespace {

// The layout of SQLite's write-ahead log, which its file format documents.
constexpr size_t kHeaderSize = 32, kFrameHeaderSize = 24, kSummed = 24, kFrameSummed = 8;
constexpr size_t kSaltAt = 16, kFrameSaltAt = 8, kFrameSumAt = 16, kCommitSizeAt = 4;
constexpr uint32_t kMagic = 0x377f0682;  // its low bit tells the byte order of the words that are summed
constexpr uint32_t kVersion = 3007000;
constexpr uint32_t kSmallestPage = 512, kLargestPage = 65536;

uint32_t BigEndian(const char* bytes) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes);
    return uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | uint32_t(b[3]);
}

uint32_t LittleEndian(const char* bytes) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes);
    return uint32_t(b[3]) << 24 | uint32_t(b[2]) << 16 | uint32_t(b[1]) << 8 | uint32_t(b[0]);
}

// Each frame's sum goes on from the one before, so a frame is good only where it stands.
struct Checksum {
    bool bigEndian = false;
    uint32_t first = 0, second = 0;

    void Add(std::string_view bytes) {
        for (size_t at = 0; at + 8 <= bytes.size(); at += 8) {
            first += Word(&bytes[at]) + second;
            second += Word(&bytes[at + 4]) + first;
        }
    }
    uint32_t Word(const char* bytes) const { return bigEndian ? BigEndian(bytes) : LittleEndian(bytes); }
    bool Matches(const char* stored) const { return BigEndian(stored) == first && BigEndian(stored + 4) == second; }
};

bool IsPageSize(uint32_t size) {
    return size >= kSmallestPage && size <= kLargestPage && (size & (size - 1)) == 0;
}

}  // namespace

std::optional<std::string> FindLogDamage(const fs::path& log) {
    std::ifstream in(log, std::ios::binary);
    std::array<char, kHeaderSize> header{};
    if (!in.read(header.data(), header.size())) return std::nullopt;  // no log, or one too short to hold anything
    const uint32_t magic = BigEndian(header.data()), pageSize = BigEndian(&header[8]);
    Checksum sum{(magic & 1) != 0};
    sum.Add({header.data(), kSummed});
    if ((magic | 1) != (kMagic | 1) || BigEndian(&header[4]) != kVersion || !IsPageSize(pageSize) ||
        !sum.Matches(&header[kSummed])) {
        if (in.peek() == std::ifstream::traits_type::eof()) return std::nullopt;
        return "its header is damaged";
    }

    std::string frame(kFrameHeaderSize + pageSize, '\0');
    int firstLost = 0;  // the number of the first frame that SQLite will not read
    for (int number = 1; in.read(frame.data(), std::ssize(frame)); ++number) {
        bool ours = std::equal(&frame[kFrameSaltAt], &frame[kFrameSumAt], &header[kSaltAt]);
        if (firstLost == 0) {
            Checksum next = sum;
            next.Add({frame.data(), kFrameSummed});
            next.Add({&frame[kFrameHeaderSize], pageSize});
            const bool chained = next.Matches(&frame[kFrameSumAt]);
            if (ours && chained) {
                sum = next;
                continue;
            }
            if (!ours && !chained) return std::nullopt;  // an earlier pass wrote this frame and all that follows
            // A frame of this pass whose bytes changed; chained with another salt, it is one whose salt changed.
            firstLost = number;
            ours = true;
        }
        // What SQLite drops matters only if a transaction committed in it.
        if (ours && BigEndian(&frame[kCommitSizeAt]) != 0) return fmt::format("its frame {} is damaged", firstLost);
    }
    return std::nullopt;
}

}  // namespace platform
