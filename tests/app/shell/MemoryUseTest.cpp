#include "app/shell/MemoryUse.h"

#include <gtest/gtest.h>

#include "ResidentPage.h"

#include <elf.h>
#include <link.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Where one loaded object (the program itself for "") keeps its relocation
// table and the data the loader relocated then made read-only.
struct Loaded {
    const char* name;
    std::uintptr_t table = 0, relocated = 0;
};

Loaded find(const char* name) {
    Loaded l{name};
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) {
            auto& l = *static_cast<Loaded*>(out);
            const bool program = !*l.name;
            if (!program && (!info->dlpi_name || !std::strstr(info->dlpi_name, l.name))) return 0;
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const ElfW(Phdr)& h = info->dlpi_phdr[i];
                if (h.p_type == PT_GNU_RELRO) l.relocated = info->dlpi_addr + h.p_vaddr;
                if (h.p_type == PT_DYNAMIC)
                    for (auto* d = reinterpret_cast<const ElfW(Dyn)*>(info->dlpi_addr + h.p_vaddr); d->d_tag != DT_NULL; ++d)
                        if (d->d_tag == DT_RELA) l.table = d->d_un.d_ptr;
            }
            if (l.table && l.table < info->dlpi_addr) l.table += info->dlpi_addr;
            return 1;
        },
        &l);
    return l;
}

TEST(MemoryUse, RelocationTablesAreHandedBackAndReadAsBefore) {
    const std::uintptr_t page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const auto pageAfter = [page](std::uintptr_t a, int n) { return reinterpret_cast<const char*>((a + n * page) & ~(page - 1)); };
    struct Seen {
        Loaded at;
        const char *inside, *relocated;
        std::string before, relocatedBefore;
    };
    std::vector<Seen> seen;
    for (const char* name : {"", "libQt6Core"}) {
        const Loaded l = find(name);
        ASSERT_TRUE(l.table && l.relocated) << name;
        Seen s{l, pageAfter(l.table, 2), pageAfter(l.relocated, 1), {}, {}};
        s.before.assign(s.inside, page);
        s.relocatedBefore.assign(s.relocated, page);
        ASSERT_TRUE(ohm::test::residentPage(s.inside)) << name;
        seen.push_back(std::move(s));
    }

    const unsigned long released = ohm::releaseRelocationTable();
    EXPECT_GT(released, 150 * page);  // this test program's table is as large as the app's, and Qt's come with it

    for (const Seen& s : seen) {
        EXPECT_FALSE(ohm::test::residentPage(s.inside)) << s.at.name;
        // Read again, a page comes back from the file as it was.
        EXPECT_EQ(std::string(s.inside, page), s.before) << s.at.name;
        // What the loader wrote stays: dropped, it would read as the file has it.
        EXPECT_EQ(std::string(s.relocated, page), s.relocatedBefore) << s.at.name;
    }
}

}  // namespace
