#pragma once

#include "platform/machine.h"
#include "platform/media/mixer.h"
#include "platform/media/theora_decoder.h"
#include "platform/network/curl_transport.h"
#include "platform/network/web_sources.h"
#include "platform/screen/font_set.h"
#include "platform/settings.h"
#include "platform/standins/house_ads.h"
#include "platform/standins/journal.h"
#include "platform/standins/reminders.h"
#include "platform/standins/test_store.h"
#include "platform/storage/cloud_folder.h"
#include "platform/storage/data_folder.h"

namespace platform {

// Every service that the game asks of its platform, as a Linux desktop provides it.
struct Desktop {
    Desktop(DataFolder& dataFolder, Settings links, const Machine::Traits& traits);

    void ProvideTo(World& world);

    // Brings what happened outside, on the network or by the clock, to the frame loop.
    void Poll();

    DataFolder& folder;
    Settings settings;
    SaveFile save;
    Machine machine;
    FontSet fonts;
    Mixer mixer;
    TheoraDecoder video;
    CurlTransport http;
    WebTime time;
    WebSettings remote;
    CloudFolder cloud;
    Journal journal;
    HouseAds ads;
    TestStore store;
    Reminders reminders;
};

}  // namespace platform
