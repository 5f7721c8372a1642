#pragma once
// The voltage divider tool: a segment host over the Default, Extended and
// Loaded dividers ("C1S3PreviousCalc", "C1S3SegmentedControl").
#include "tools/basics/attenuators/SegmentHost.h"

class Calc1ViewControllerSub3IPAD : public SegmentHost {
public:
    explicit Calc1ViewControllerSub3IPAD(QWidget* parent = nullptr);
};
