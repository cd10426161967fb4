#pragma once
// Start-up: works out the language, model and TV mode from the system language and the
// settings store, writing the defaults that are missing.

#include "app/AppState.h"
#include "app/SettingsStore.h"

namespace qm::app {

// Language index the system language stands for: 2052 -> 1, 5127 -> 3, else 2.
int languageIndexForSystem(int systemLanguageId);

AppState startUp(SettingsStore& store, int systemLanguageId);

// The model as the main window reads it each time it opens: the stored value (a value
// above 17 reads as 1, a missing one as 1); the current model when the store is unavailable.
int reloadModel(SettingsStore& store, int currentModel);

}  // namespace qm::app
