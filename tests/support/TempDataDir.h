#pragma once
// A fresh data directory for one test: the process-wide settings store is
// opened there and closed (and the folder removed) at the end.
#include <QTemporaryDir>
#include <filesystem>

namespace ohm::test {

class TempDataDir {
public:
    TempDataDir();
    ~TempDataDir();
    std::filesystem::path path() const;
    // Closes and reopens the store on the same files, as a restart would.
    void reopen();

private:
    QTemporaryDir dir_;
};

}  // namespace ohm::test
