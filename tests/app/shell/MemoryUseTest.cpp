#include "app/shell/MemoryUse.h"

#include <gtest/gtest.h>

#include "ResidentPage.h"

#include <elf.h>
#include <link.h>
#include <unistd.h>

#include <cstdint>
#include <string>

namespace {

TEST(MemoryUse, TheRelocationTableIsHandedBackAndReadsAsBefore) {
    std::uintptr_t table = 0;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) {
            for (int i = 0; i < info->dlpi_phnum; ++i)
                if (info->dlpi_phdr[i].p_type == PT_DYNAMIC)
                    for (auto* d = reinterpret_cast<const ElfW(Dyn)*>(info->dlpi_addr + info->dlpi_phdr[i].p_vaddr);
                         d->d_tag != DT_NULL; ++d)
                        if (d->d_tag == DT_RELA) *static_cast<std::uintptr_t*>(out) = d->d_un.d_ptr;
            if (*static_cast<std::uintptr_t*>(out) < info->dlpi_addr) *static_cast<std::uintptr_t*>(out) += info->dlpi_addr;
            return 1;
        },
        &table);
    const std::uintptr_t page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const std::uintptr_t inside = (table + 2 * page) & ~(page - 1);
    const std::string before(reinterpret_cast<const char*>(inside), page);
    ASSERT_TRUE(ohm::test::residentPage(reinterpret_cast<const void*>(inside)));

    const unsigned long released = ohm::releaseRelocationTable();
    EXPECT_GT(released, 100 * page);  // this test program's table is as large as the app's
    EXPECT_FALSE(ohm::test::residentPage(reinterpret_cast<const void*>(inside)));
    // Read again, a page comes back from the file as it was.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(inside), page), before);
}

}  // namespace
