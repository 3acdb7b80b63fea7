/*
 * Ties the services, the world and the saved game together. Booting provides the services, loads
 * the boot scene, lets it settle and commits; after that each frame takes in outside changes,
 * advances the world and commits the result.
 */
#include "app/game.h"

#include "app/scenes.h"
#include "app/settings_file.h"
#include "core/cloud/cloud_variables.h"
#include "services/analytics/analytics.h"
#include "services/notifications/push_notifications.h"

Game::Game(const Options& options, Clock& clock)
    : folder_(options.data, options.assets),
      desktop_(folder_, ReadSettings(folder_.Data() / "settings.json"),
               {.development = options.development, .headless = options.headless, .name = options.machine}),
      world_([first = options.scene](const std::string& name) { BuildScene(name, first); }, options.screen,
             options.seed) {
    world_.Provide<Clock>(clock);
    desktop_.ProvideTo(world_);
    Larkspan::DeviceHelper::Init();
    world_.LoadScene(kBootScene);
    world_.Settle([] {
        Larkspan::Analytics::Init();
        Larkspan::PushNotifications::Init();
    });
    world_.Settle();
    desktop_.save.Commit(world_.Time());
}

Game::~Game() {
    // A frame that an error cut short is not committed.
    if (std::uncaught_exceptions() > 0) {
        // The destructor also runs while an exception unwinds the stack; what the broken frame
        // wrote is then dropped, and the cloud variables are not synchronised.
        desktop_.save.Abandon();
        return;
    }
    CloudVariables::Store().Synchronise();
}

void Game::RunFrame(float seconds) {
    desktop_.Poll();
    CloudVariables::Store().Synchronise();
    world_.RunFrame(seconds);
    desktop_.save.Commit(world_.Time());
}

void Game::SetInBackground(bool away) {
    // The window loop calls this on every turn, so everything below runs just when the state
    // changes.
    if (std::exchange(away_, away) == away) return;
    world_.SetInBackground(away);
    desktop_.mixer.Pause(away);
    desktop_.save.CommitAndSync();
    Idle();
}

void Game::Idle() {
    desktop_.reminders.Poll();
}
