#include "tools/basics/attenuators/PadHosts.h"

#include "core/services/ScreenFactory.h"
#include "tools/basics/attenuators/PadScreens.h"

namespace {
template <class S> ohm::ViewController* make() { return new S(); }
}  // namespace

Calc1ViewControllerSub7IPAD::Calc1ViewControllerSub7IPAD(QWidget* parent)
    : SegmentHost({.prefix = "C1S7",
                   .heading = {"T Attenuator", "T Dämpfungsglied"},
                   .titles = {{"T pad 1", "T-Glied 1"}, {"T pad 2", "T-Glied 2"}, {"T pad 3", "T-Glied 3"}},
                   .screens = {make<Calc1ViewControllerSub7aIPAD>, make<Calc1ViewControllerSub7bIPAD>,
                               make<Calc1ViewControllerSub7cIPAD>}},
                  parent) {}

Calc1ViewControllerSub8IPAD::Calc1ViewControllerSub8IPAD(QWidget* parent)
    : SegmentHost({.prefix = "C1S8",
                   .heading = {"PI Attenuator", "PI Dämpfungsglied"},
                   .titles = {{"Π pad 1", "Π-Glied 1"}, {"Π pad 2", "Π-Glied 2"}, {"Π pad 3", "Π-Glied 3"}},
                   .screens = {make<Calc1ViewControllerSub8aIPAD>, make<Calc1ViewControllerSub8bIPAD>,
                               make<Calc1ViewControllerSub8cIPAD>}},
                  parent) {}

OHM_SCREEN(Calc1ViewControllerSub7IPAD, 1, 7);
OHM_SCREEN(Calc1ViewControllerSub8IPAD, 1, 8);
