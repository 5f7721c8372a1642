#include "platform/store/Salvage.h"

#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <optional>

#include "platform/store/SetAside.h"

namespace ohm::store {

namespace {

// A key between a and b in byte order (the keys as base-256 fractions).
std::string midpoint(const std::string& a, const std::string& b) {
    const size_t n = std::max(a.size(), b.size()) + 1;
    std::vector<int> sum(n + 1, 0);
    int carry = 0;
    for (size_t i = n; i-- > 0;) {
        const int d = (i < a.size() ? static_cast<unsigned char>(a[i]) : 0) +
                      (i < b.size() ? static_cast<unsigned char>(b[i]) : 0) + carry;
        sum[i + 1] = d % 256;
        carry = d / 256;
    }
    sum[0] = carry;
    std::string mid;
    int rest = sum[0];
    for (size_t i = 1; i <= n; ++i) {
        const int d = rest * 256 + sum[i];
        mid += char(d / 2);
        rest = d % 2;
    }
    while (!mid.empty() && mid.back() == '\0') mid.pop_back();
    return mid;
}

class Salvager {
public:
    explicit Salvager(const std::filesystem::path& file) {
        for (const char* mode : {"ro", "immutable"}) {
            if (sqlite3_open_v2(readOnlyUri(file, mode).c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                                nullptr) == SQLITE_OK &&
                sqlite3_prepare_v2(db_, "SELECT key, value FROM settings WHERE key >= ?1 ORDER BY key", -1, &up_,
                                   nullptr) == SQLITE_OK &&
                sqlite3_prepare_v2(db_, "SELECT key, value FROM settings ORDER BY key DESC", -1, &down_,
                                   nullptr) == SQLITE_OK)
                return;
            close();
        }
    }
    ~Salvager() { close(); }

    std::vector<std::pair<std::string, Value>> run() {
        if (!db_) return {};
        // Up from the start to the first damaged stretch, down from the end
        // to the last, then seeks into the gap between.
        Scan first = scanUp("", std::nullopt);
        if (first.broken) {
            std::optional<std::string> lowest;
            while (sqlite3_step(down_) == SQLITE_ROW) lowest = take(down_);
            sqlite3_reset(down_);
            fill(first.last.value_or(""), lowest, 0);
        }
        return {rows_.begin(), rows_.end()};
    }

private:
    struct Scan {
        std::optional<std::string> last;  // the highest key read
        bool broken = false;              // stopped by damage, not by the end
    };

    std::string take(sqlite3_stmt* q) {
        const char* k = reinterpret_cast<const char*>(sqlite3_column_text(q, 0));
        std::string key = k ? std::string(k, size_t(sqlite3_column_bytes(q, 0))) : std::string();
        const void* blob = sqlite3_column_blob(q, 1);
        const int n = sqlite3_column_bytes(q, 1);
        bool ok = false;
        Value v = Value::decode(std::string_view(static_cast<const char*>(blob), blob ? size_t(n) : 0), &ok);
        if (k && ok) rows_.insert_or_assign(key, std::move(v));
        return key;
    }

    // Rows from `from` on, until damage or `before`.
    Scan scanUp(const std::string& from, const std::optional<std::string>& before) {
        Scan s;
        ++probes_;
        sqlite3_bind_text(up_, 1, from.data(), int(from.size()), SQLITE_TRANSIENT);
        int rc;
        while ((rc = sqlite3_step(up_)) == SQLITE_ROW) {
            std::string key = take(up_);
            if (before && key >= *before) break;
            s.last = std::move(key);
        }
        s.broken = rc != SQLITE_ROW && rc != SQLITE_DONE;
        sqlite3_reset(up_);
        return s;
    }

    // The rows between two keys already read, around damaged stretches.
    void fill(const std::string& after, const std::optional<std::string>& before, int depth) {
        if (probes_ >= kMaxProbes || depth > kMaxDepth) return;
        const std::string mid = before ? midpoint(after, *before) : after + "\x7f";
        if (mid <= after || (before && mid >= *before)) return;
        const Scan s = scanUp(mid, before);
        fill(after, mid, depth + 1);
        if (s.broken) fill(s.last.value_or(mid), before, depth + 1);
    }

    void close() {
        sqlite3_finalize(up_);
        sqlite3_finalize(down_);
        up_ = down_ = nullptr;
        if (db_) sqlite3_close_v2(db_);
        db_ = nullptr;
    }

    static constexpr int kMaxProbes = 4096;
    static constexpr int kMaxDepth = 24;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* up_ = nullptr;
    sqlite3_stmt* down_ = nullptr;
    std::map<std::string, Value, std::less<>> rows_;
    int probes_ = 0;
};

}  // namespace

std::vector<std::pair<std::string, Value>> salvageSettings(const std::filesystem::path& file) {
    return Salvager(file).run();
}

}  // namespace ohm::store
