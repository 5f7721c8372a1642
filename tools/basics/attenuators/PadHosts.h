#pragma once
// The T and Pi attenuator tools: a host with three segments over pad 1
// (between two impedances), pad 2 (symmetric) and pad 3 (analysis).
#include "tools/basics/attenuators/SegmentHost.h"

class Calc1ViewControllerSub7IPAD : public SegmentHost {
public:
    explicit Calc1ViewControllerSub7IPAD(QWidget* parent = nullptr);
};

class Calc1ViewControllerSub8IPAD : public SegmentHost {
public:
    explicit Calc1ViewControllerSub8IPAD(QWidget* parent = nullptr);
};
