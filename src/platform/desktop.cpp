/*
 * Creates the desktop's services and registers each under the interfaces the game asks for. Some
 * objects serve several: the machine stands behind two interfaces and the journal behind five.
 */
#include "platform/desktop.h"

namespace platform {

// Members are initialized in the order of their declaration in the struct, whatever the order
// here. Settings must come before what reads its fields, and the save file and machine before the
// cloud folder, which takes a device id made from both. The reminders' callback keeps `this`, so
// the object must stay where it was built.
Desktop::Desktop(DataFolder& dataFolder, Settings links, const Machine::Traits& traits)
    : folder(dataFolder),
      settings(std::move(links)),
      save(folder.Data()),
      machine({traits.development, traits.headless, settings.openLinks, traits.name}, folder.Data()),
      fonts(folder.Assets()),
      mixer(folder.Assets(), !traits.headless),
      video(folder),
      http(settings.caFile),
      time(settings.networkTimeUrl),
      remote(settings.remoteSettingsUrl, settings.remoteSettings, folder),
      cloud(settings.cloudFolder, save.DeviceId(machine.Name())),
      journal(folder.Data(), save),
      reminders([this](const Larkspan::Notification& due) { machine.Notify(due.title, due.text); }) {}

void Desktop::ProvideTo(World& world) {
    using namespace Larkspan;
    world.Provide<Files>(folder);
    world.Provide<BuildSettings>(settings.build);
    world.Provide<Storage>(save);
    world.Provide<Application>(machine);
    world.Provide<DeviceBridge>(machine);
    world.Provide<Fonts>(fonts);
    world.Provide<Audio>(mixer);
    world.Provide<VideoDecoder>(video);
    world.Provide<Network::HttpTransport>(http);
    world.Provide<NetworkTime>(time);
    world.Provide<RemoteSettings>(remote);
    world.Provide<CloudLink>(cloud);
    world.Provide<GameEvents>(journal);
    world.Provide<SocialSdk>(journal);
    world.Provide<AttributionSdk>(journal);
    world.Provide<AdvertisingIdSource>(journal);
    world.Provide<PushMessaging>(journal);
    world.Provide<AdSdk>(ads);
    world.Provide<Store>(store);
    world.Provide<NotificationCenter>(reminders);
}

void Desktop::Poll() {
    http.Poll();
    reminders.Poll();
}

}  // namespace platform
