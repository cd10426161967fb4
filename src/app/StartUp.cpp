#include "app/StartUp.h"

#include "app/ModelTable.h"
#include "app/SystemLanguage.h"

namespace qm::app {

using Status = SettingsStore::Status;

int languageIndexForSystem(int systemLanguageId) {
    if (systemLanguageId == kLangIdChinese) return 1;
    if (systemLanguageId == kLangIdGermanLiechtenstein) return 3;
    return 2;
}

namespace {

int readStoredLanguage(SettingsStore& store, int systemIndex) {
    const SettingsStore::Read r = store.readLanguage();
    switch (r.status) {
        case Status::KeyUnavailable:
            // First run: create the store and record the system's language.
            store.create();
            store.writeLanguage(static_cast<uint32_t>(systemIndex));
            return systemIndex;
        case Status::Missing:
            return systemIndex;
        case Status::Found:
            break;
    }
    const int value = static_cast<int>(r.value & 0xFFFF);
    // A value outside the 13 languages would reach the camera's language byte: take
    // the system's language instead.
    return (value >= 1 && value <= 13) ? value : systemIndex;
}

}  // namespace

AppState startUp(SettingsStore& store, int systemLanguageId) {
    AppState state;
    state.systemIsChinese = systemLanguageId == kLangIdChinese;
    const int systemIndex = languageIndexForSystem(systemLanguageId);

    // Chinese shows Chinese on any system; the flag only records the choice.
    state.languageIndex = readStoredLanguage(store, systemIndex);
    state.chineseOnForeignSystem = !state.systemIsChinese && state.languageIndex == 1;

    const SettingsStore::Read model = store.readModel();
    if (model.status == Status::Found) {
        const int value = static_cast<int>(model.value & 0xFFFF);
        state.modelIndex = value > kModelCount ? 1 : value;
    } else {
        state.modelIndex = 1;
        store.writeModel(1);
    }

    SettingsStore::Read tv = store.readTvMode();
    // TvMode goes into one byte of every camera file: a stored value that does not fit is
    // damage, not a setting, and is replaced like a missing one.
    if (tv.status == Status::Found && !inRange(SettingsStore::Key::TvMode, tv.whole))
        tv.status = Status::Missing;
    switch (tv.status) {
        case Status::Found:
            state.tvMode = static_cast<int>(tv.value & 0xFFFF);
            break;
        case Status::Missing:
            state.tvMode = 0;
            store.writeTvMode(0);
            break;
        case Status::KeyUnavailable:
            state.tvMode = 1;
            break;
    }

    if (!store.companyPresent()) store.writeCompany();
    return state;
}

int reloadModel(SettingsStore& store, int currentModel) {
    const SettingsStore::Read r = store.readModel();
    switch (r.status) {
        case Status::Found: {
            const int value = static_cast<int>(r.value & 0xFFFF);
            return value > kModelCount ? 1 : value;
        }
        case Status::Missing:
            return 1;
        case Status::KeyUnavailable:
            break;
    }
    return currentModel;
}

}  // namespace qm::app
