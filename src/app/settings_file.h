#pragma once

#include "platform/settings.h"
#include "platform/storage/file_io.h"

// The defaults when there is no such file. Throws, naming the file and the key, at anything that it does not know.
platform::Settings ReadSettings(const platform::fs::path& file);
