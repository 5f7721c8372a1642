#include "tools/basics/dividers/VoltageDividerHost.h"

#include "core/services/ScreenFactory.h"
#include "tools/basics/dividers/DefaultDividerScreen.h"
#include "tools/basics/dividers/ExtendedDividerScreen.h"
#include "tools/basics/dividers/LoadedDividerScreen.h"

namespace {
template <class S> ohm::ViewController* make() { return new S(); }
}  // namespace

Calc1ViewControllerSub3IPAD::Calc1ViewControllerSub3IPAD(QWidget* parent)
    : SegmentHost({.prefix = "C1S3",
                   .heading = {"Voltage Divider Calculator", "Spannungsteiler"},
                   .titles = {{"Default", "Standard"}, {"Extended", "Erweitert"}, {"Loaded", "Belastet"}},
                   .screens = {make<Calc1ViewControllerSub3aIPAD>, make<Calc1ViewControllerSub3bIPAD>,
                               make<Calc1ViewControllerSub3cIPAD>}},
                  parent) {}

OHM_SCREEN(Calc1ViewControllerSub3IPAD, 1, 3);
