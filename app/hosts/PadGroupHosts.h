#pragma once
// The pad hosts by name: each is the group host with its own group's row.
#include "app/hosts/PadGroupHost.h"

#define OHM_PAD_GROUP_HOST(N)                                                             \
    class Calc##N##ViewControllerIPAD : public ::ohm::PadGroupHost {                     \
    public:                                                                               \
        explicit Calc##N##ViewControllerIPAD(QWidget* parent = nullptr) : PadGroupHost(N, parent) {} \
    };

OHM_PAD_GROUP_HOST(1)
OHM_PAD_GROUP_HOST(2)
OHM_PAD_GROUP_HOST(3)
OHM_PAD_GROUP_HOST(4)
OHM_PAD_GROUP_HOST(5)
OHM_PAD_GROUP_HOST(6)
OHM_PAD_GROUP_HOST(8)
OHM_PAD_GROUP_HOST(9)
OHM_PAD_GROUP_HOST(10)
OHM_PAD_GROUP_HOST(12)
OHM_PAD_GROUP_HOST(14)
OHM_PAD_GROUP_HOST(22)
OHM_PAD_GROUP_HOST(23)
OHM_PAD_GROUP_HOST(24)
OHM_PAD_GROUP_HOST(25)
OHM_PAD_GROUP_HOST(32)
OHM_PAD_GROUP_HOST(33)
OHM_PAD_GROUP_HOST(34)
OHM_PAD_GROUP_HOST(35)
OHM_PAD_GROUP_HOST(36)
OHM_PAD_GROUP_HOST(37)
OHM_PAD_GROUP_HOST(38)
OHM_PAD_GROUP_HOST(39)

#undef OHM_PAD_GROUP_HOST

// The page of group `group` as the pad main screen shows it; see GroupHosts.h.
namespace ohm {
PadGroupHost* makePadGroupHost(int group);
}
