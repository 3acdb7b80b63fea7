/*
 * Sends log lines to the installed sink, or to standard error when there is none.
 */
#include "engine/log.h"

#include <cstdio>

namespace engine {
namespace {

// Built on first use, so logging works even during static initialisation.
LogSink& Sink() {
    static LogSink sink;
    return sink;
}

}  // namespace

void SetLogSink(LogSink sink) {
    Sink() = std::move(sink);
}

void WriteLog(LogLevel level, const std::string& line) {
    if (Sink()) {
        Sink()(level, line);
        return;
    }
    const char* prefix = level == LogLevel::kError ? "error: " : level == LogLevel::kWarning ? "warning: " : "";
    std::fprintf(stderr, "%s%s\n", prefix, line.c_str());
}

}  // namespace engine
