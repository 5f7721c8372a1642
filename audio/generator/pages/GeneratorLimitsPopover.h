#pragma once
// The popover of a slider end or the longest sweep time: a field, the range
// check on saving (an alert names what fails), the stored limit.
#include <QString>
#include <functional>

class QWidget;
namespace ohm {
class Popover;
}

namespace GeneratorLimitsPopover {
// `type` 0 lowest, 1 highest frequency, 2 longest sweep time. `saved` runs
// after a value passed the check and was stored.
ohm::Popover* present(int type, const QString& title, QWidget* anchor, QWidget* owner,
                      std::function<void(int type, double value)> saved);
// The check and the store behind the save button; false (and an alert over
// `owner`) when the value fails.
bool save(int type, double value, QWidget* owner);
}  // namespace GeneratorLimitsPopover
