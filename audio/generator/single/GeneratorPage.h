#pragma once
// One page of the generator's screen (tone, sweep or noise). The screen owns
// the engine, the play row, the countdowns and the popovers; a page builds
// its own controls and answers the screen's few questions about them. The
// first four calls are those of every page; the rest are the screen's
// playback steps where a page adds what it needs.
#include <cstdint>

#include "audio/engine/ToneGenerator.h"

class QVBoxLayout;
class QWidget;
class FrequencyGeneratorViewController;
class FrequencyEntry;

class GeneratorPage {
public:
    explicit GeneratorPage(FrequencyGeneratorViewController& screen) : screen_(screen) {}
    virtual ~GeneratorPage() = default;
    GeneratorPage(const GeneratorPage&) = delete;
    GeneratorPage& operator=(const GeneratorPage&) = delete;

    // The page's controls below the heading, set from the store.
    virtual void build(QVBoxLayout* column) = 0;
    // Each time the page is shown.
    virtual void load() {}
    // The colours of the appearance.
    virtual void theme() {}
    // The page leaves: none of its timers stays pending.
    virtual void stop() {}
    // After leaving: its controls as build() set them from the store, nothing left of a run.
    virtual void reload() {}

    // What the engine renders while this page plays.
    virtual ohm::audio::ToneMode mode() const { return ohm::audio::SingleTone; }
    // Starts and stops the sound: the play button after any countdown, and a saved record.
    virtual void play();
    virtual void halt();
    // The play button was pressed (`start` true when it turned on), before anything starts or stops.
    virtual void playPressed(bool start) { (void)start; }
    // Channel 0 is set up for a start, before the stream opens.
    virtual void starting() {}
    // The sound ended at once: a lost device, a start that failed, a remote stop.
    virtual void interrupted() {}
    // A stop began (the release runs); and the stream ended after it.
    virtual void stopping() {}
    virtual void streamEnded() {}
    // The lowest and highest frequency or the longest sweep time changed.
    virtual void limitsChanged() {}
    // A saved record of any kind plays: the page takes the parts it shows.
    virtual void applyRecord(int64_t id) { (void)id; }
    // The engine's channel 0 changed: the drawing follows.
    virtual void waveChanged() {}

    // The frequency field, slider and limit buttons (null on the noise page).
    virtual FrequencyEntry* entry() { return nullptr; }
    // Where the limits popover of `type` points (0 lowest, 1 highest frequency, 2 longest sweep time).
    virtual QWidget* limitAnchor(int type) { return (void)type, nullptr; }
    // The presets set the strip shows, for the headings.
    virtual int presetsSet() const { return 0; }

protected:
    FrequencyGeneratorViewController& screen_;
};
