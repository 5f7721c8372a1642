#include "platform/store/SetAside.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cstdint>
#include <ctime>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace ohm::store {

fs::path freeAsideName(const fs::path& file, const std::string& tag) {
    std::time_t now = std::time(nullptr);
    char stamp[32] = {};
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
    const std::string base = file.filename().string() + "." + tag + "-" + stamp;
    std::error_code ec;
    fs::path target = file.parent_path() / base;
    for (int n = 1; fs::exists(target, ec) || fs::is_symlink(target, ec); ++n)
        target = file.parent_path() / (base + "-" + std::to_string(n));
    return target;
}

fs::path moveAside(const fs::path& file, const std::string& tag) {
    const fs::path target = freeAsideName(file, tag);
    std::error_code ec;
    fs::rename(file, target, ec);
    if (ec) return {};
    // The journal files belong to the old file; a fresh one must not pick them up.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        fs::path side = file;
        side += suffix;
        fs::path sideTarget = target;
        sideTarget += suffix;
        if (fs::exists(side, ec)) fs::rename(side, sideTarget, ec);
    }
    return target;
}

namespace {
fs::path markOf(const fs::path& file) {
    fs::path m = file;
    m += ".held";
    return m;
}
constexpr const char* kSides[4] = {"", "-wal", "-shm", "-journal"};
fs::path side(const fs::path& file, int i) {
    fs::path p = file;
    p += kSides[i];
    return p;
}
}  // namespace

void markHeldData(const fs::path& file) {
    std::error_code ec;
    if (!fs::exists(markOf(file), ec)) std::ofstream(markOf(file), std::ios::binary);
}

bool heldData(const fs::path& file) {
    std::error_code ec;
    return fs::exists(markOf(file), ec);
}

CreatedFiles::CreatedFiles(const fs::path& f) : file(f) {
    std::error_code ec;
    for (int i = 0; i < 4; ++i) existed[i] = fs::exists(side(file, i), ec) || fs::is_symlink(side(file, i), ec);
}

void CreatedFiles::removeIfEmpty() const {
    std::error_code ec;
    if (existed[0] || !fs::is_regular_file(file, ec) || fs::file_size(file, ec) != 0) return;
    for (int i = 0; i < 4; ++i)
        if (!existed[i]) fs::remove(side(file, i), ec);
}

bool diskFull(int code, const fs::path& file) {
    const int primary = code & 0xff;
    if (primary == SQLITE_FULL) return true;
    if (primary != SQLITE_IOERR) return false;
    struct statvfs st {};
    const fs::path dir = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    return ::statvfs(dir.c_str(), &st) == 0 && uint64_t(st.f_bavail) * st.f_frsize < 64 * 1024;
}

namespace {
// Judged by the rights writes are made with (effective ids and capabilities).
bool may(const fs::path& p, int mode) { return ::faccessat(AT_FDCWD, p.c_str(), mode, AT_EACCESS) == 0; }
}  // namespace

bool isReadOnlyPlace(const fs::path& file) {
    std::error_code ec;
    const fs::path dir = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    if (fs::exists(file, ec)) return may(file, R_OK) && (!may(file, W_OK) || !may(dir, W_OK));
    return fs::is_directory(dir, ec) && !may(dir, W_OK);
}

bool folderWritable(const fs::path& file) {
    return may(file.parent_path().empty() ? fs::path(".") : file.parent_path(), W_OK);
}

std::string readOnlyUri(const fs::path& file, const std::string& mode) {
    std::string uri = "file:";
    static const char hex[] = "0123456789ABCDEF";
    for (unsigned char c : fs::absolute(file).string()) {
        if (c == '%' || c == '?' || c == '#' || c < 0x20) {
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        } else {
            uri += char(c);
        }
    }
    return uri + (mode == "immutable" ? "?immutable=1" : "?mode=ro");
}

}  // namespace ohm::store
