#pragma once

// The whole engine, for game code, which uses its names unqualified.
#include "engine/controls.h"
#include "engine/host.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/media.h"
#include "engine/preferences.h"
#include "engine/scroll_view.h"
#include "engine/strings.h"
#include "engine/text.h"
#include "engine/world.h"

using namespace engine;
using namespace std::chrono_literals;
