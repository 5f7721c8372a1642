#include "platform/store/Salvage.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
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

// The settings' rows, keyed by their text.
struct SettingsRows {
    using Key = std::string;
    using Row = std::pair<std::string, Value>;
    static constexpr const char* kUp = "SELECT key, value FROM settings WHERE key >= ?1 ORDER BY key";
    static constexpr const char* kDown = "SELECT key, value FROM settings ORDER BY key DESC";
    static Key lowest() { return {}; }
    static void bind(sqlite3_stmt* q, const Key& k) { sqlite3_bind_text(q, 1, k.data(), int(k.size()), SQLITE_TRANSIENT); }
    static std::optional<Key> key(sqlite3_stmt* q) {
        const char* k = reinterpret_cast<const char*>(sqlite3_column_text(q, 0));
        return k ? std::optional<Key>(std::string(k, size_t(sqlite3_column_bytes(q, 0)))) : std::nullopt;
    }
    static std::optional<Row> row(sqlite3_stmt* q, const Key& k) {
        const void* blob = sqlite3_column_blob(q, 1);
        const int n = sqlite3_column_bytes(q, 1);
        bool ok = false;
        Value v = Value::decode(std::string_view(static_cast<const char*>(blob), blob ? size_t(n) : 0), &ok);
        return ok ? std::optional<Row>(Row{k, std::move(v)}) : std::nullopt;
    }
    static Key between(const Key& a, const Key& b) { return midpoint(a, b); }
    // Where to look past a key when nothing above it could be read: one step.
    static std::vector<Key> past(const Key& a) { return {a + "\x7f"}; }
};

// The saved calculations' rows, keyed by their identifier (from 1 on).
struct CalcRows {
    using Key = int64_t;
    using Row = SalvagedCalc;
    static constexpr const char* kUp =
        "SELECT id, savedName, savedData, timeStamp FROM CalcData WHERE id >= ?1 ORDER BY id";
    static constexpr const char* kDown = "SELECT id, savedName, savedData, timeStamp FROM CalcData ORDER BY id DESC";
    static Key lowest() { return 0; }
    static void bind(sqlite3_stmt* q, Key k) { sqlite3_bind_int64(q, 1, k); }
    static std::optional<Key> key(sqlite3_stmt* q) { return sqlite3_column_int64(q, 0); }
    static std::optional<Row> row(sqlite3_stmt* q, Key k) {
        const auto text = [q](int i) {
            const char* t = reinterpret_cast<const char*>(sqlite3_column_text(q, i));
            return t ? std::string(t, size_t(sqlite3_column_bytes(q, i))) : std::string();
        };
        // A saved string is never empty and no text holds a NUL: a page cut
        // short reads as zeros past the cut (a record of no columns reads as
        // the defaults).
        for (int i = 1; i <= 3; ++i)
            if (sqlite3_column_type(q, i) == SQLITE_NULL) return std::nullopt;
        Row r{k, text(1), text(2), sqlite3_column_int64(q, 3)};
        if (r.savedData.empty() || r.savedName.find('\0') != std::string::npos ||
            r.savedData.find('\0') != std::string::npos)
            return std::nullopt;
        return r;
    }
    static Key between(Key a, Key b) { return a + int64_t((uint64_t(b) - uint64_t(a)) / 2); }
    // Identifiers are dense: the next ones first, then ever further.
    static std::vector<Key> past(Key a) {
        std::vector<Key> out;
        for (uint64_t step = 1; step < (uint64_t(1) << 62) && a <= INT64_MAX - int64_t(step); step *= 2)
            out.push_back(a + int64_t(step));
        return out;
    }
};

template <class Rows>
class Salvager {
public:
    using Key = typename Rows::Key;
    explicit Salvager(const std::filesystem::path& file) {
        for (const char* mode : {"ro", "immutable"}) {
            if (sqlite3_open_v2(readOnlyUri(file, mode).c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                                nullptr) == SQLITE_OK &&
                // A file cut short reads up to its end: without this SQLite
                // refuses every page of a file shorter than its header says.
                sqlite3_exec(db_, "PRAGMA writable_schema = ON", nullptr, nullptr, nullptr) == SQLITE_OK &&
                sqlite3_prepare_v2(db_, Rows::kUp, -1, &up_, nullptr) == SQLITE_OK &&
                sqlite3_prepare_v2(db_, Rows::kDown, -1, &down_, nullptr) == SQLITE_OK)
                return;
            close();
        }
    }
    ~Salvager() { close(); }

    std::vector<typename Rows::Row> run() {
        if (!db_) return {};
        // Up from the start to the first damaged stretch, down from the end
        // to the last, then seeks into the gap between.
        Scan first = scanUp(Rows::lowest(), std::nullopt);
        if (first.broken) {
            std::optional<Key> lowest;
            while (sqlite3_step(down_) == SQLITE_ROW)
                if (auto k = take(down_)) lowest = k;
            sqlite3_reset(down_);
            fill(first.last.value_or(Rows::lowest()), lowest, 0);
        }
        std::vector<typename Rows::Row> out;
        out.reserve(rows_.size());
        for (auto& kv : rows_) out.push_back(std::move(kv.second));
        return out;
    }

private:
    struct Scan {
        std::optional<Key> last;  // the highest key read
        bool broken = false;      // stopped by damage, not by the end
    };

    // The row's key, its row kept when it reads.
    std::optional<Key> take(sqlite3_stmt* q) {
        std::optional<Key> key = Rows::key(q);
        if (!key) return std::nullopt;
        if (auto row = Rows::row(q, *key)) rows_.insert_or_assign(*key, std::move(*row));
        return key;
    }

    // Rows from `from` on, until damage or `before`.
    Scan scanUp(const Key& from, const std::optional<Key>& before) {
        Scan s;
        ++probes_;
        Rows::bind(up_, from);
        int rc;
        while ((rc = sqlite3_step(up_)) == SQLITE_ROW) {
            const std::optional<Key> key = take(up_);
            if (!key) continue;
            if (before && *key >= *before) break;
            s.last = *key;
        }
        s.broken = rc != SQLITE_ROW && rc != SQLITE_DONE;
        sqlite3_reset(up_);
        return s;
    }

    // The rows between two keys already read, around damaged stretches.
    void fill(const Key& after, const std::optional<Key>& before, int depth) {
        if (probes_ >= kMaxProbes || depth > kMaxDepth) return;
        if (!before) {
            // Nothing read from the end: looked for past `after`, further while nothing reads.
            const std::vector<Key> places = Rows::past(after);
            for (size_t i = 0; i < places.size() && probes_ < kMaxProbes; ++i) {
                const Scan s = scanUp(places[i], std::nullopt);
                if (!s.last && s.broken && i + 1 < places.size()) continue;
                fill(after, places[i], depth + 1);
                if (s.broken) fill(s.last.value_or(places[i]), std::nullopt, depth + 1);
                return;
            }
            return;
        }
        const Key mid = Rows::between(after, *before);
        if (mid <= after || mid >= *before) return;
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
    std::map<Key, typename Rows::Row, std::less<>> rows_;
    int probes_ = 0;
};

}  // namespace

std::vector<std::pair<std::string, Value>> salvageSettings(const std::filesystem::path& file) {
    return Salvager<SettingsRows>(file).run();
}

std::vector<SalvagedCalc> salvageCalculations(const std::filesystem::path& file) {
    return Salvager<CalcRows>(file).run();
}

}  // namespace ohm::store
