#include "platform/store/SetAside.h"

#include <fcntl.h>
#include <unistd.h>

#include <ctime>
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

bool hasOtherData(const fs::path& file) {
    std::error_code ec;
    const std::string own = file.filename().string();
    for (fs::directory_iterator it(file.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name == own || name == own + "-wal" || name == own + "-shm" || name == own + "-journal") continue;
        std::error_code e2;
        if (it->is_regular_file(e2) ? it->file_size(e2) > 0 : it->is_directory(e2) && !fs::is_empty(it->path(), e2))
            return true;
    }
    return false;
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
