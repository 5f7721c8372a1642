#include "TempDataDir.h"

#include "platform/foundation/Paths.h"
#include "platform/store/SettingsStore.h"

namespace ohm::test {

TempDataDir::TempDataDir() {
    Paths::setDataDirectory(path());
    SettingsStore::openStandard(path());
}

TempDataDir::~TempDataDir() { SettingsStore::closeStandard(); }

std::filesystem::path TempDataDir::path() const { return std::filesystem::path(dir_.path().toStdString()); }

void TempDataDir::reopen() {
    SettingsStore::closeStandard();
    SettingsStore::openStandard(path());
}

}  // namespace ohm::test
