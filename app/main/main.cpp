/*
 * Hands the app's names, its data file names, its start function and its settings types to the
 * engine's RunApplication, whose result becomes the process's exit code.
 */
#include "app/main/settings_types.h"
#include "app/main/start.h"
#include "platform/engine/application.h"

int main(int argc, char** argv) {
    return zemko::RunApplication(argc, argv,
                                 {.name = "vela",
                                  .displayName = "Vela",
                                  .description = "Chat with AI characters and generate pictures.",
                                  .dataNames = vela::AppDataNames(),
                                  .start = vela::StartApp,
                                  .addSettingsTypes = vela::AddSettingsTypes});
}
