// SPDX-License-Identifier: GPL-3.0-or-later
// The status line's refresh with a 20 MB text in the box: it runs at every keystroke and
// every mouse move over the window, so it must cost nothing like the text's size.
#include "BenchReport.h"
#include "app/MainWindow.h"
#include "engine/SpeechSynth.h"
#include "platform/Facilities.h"
#include "platform/Mixer.h"
#include "platform/Paths.h"
#include "reading/ReadingSpeed.h"
#include "reading/ReadingStatus.h"
#include "reading/StatusLine.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// The window needs an engine; this one does nothing.
class SilentSpeech : public SpeechSynth {
public:
    bool Prepare() override { return true; }
    QStringList ListVoices() override { return {QStringLiteral("普通话（男声）")}; }
    void SelectVoice(const QString &) override {}
    void Speak(int, const QString &) override {}
    std::shared_ptr<FileRenderJob> StartSpeakToFile(int, const QString &,
                                                    const SoundFileRequest &) override {
        return nullptr;
    }
    void Stop() override {}
    void Pause() override {}
    void Resume() override {}
    void SetRate(int) override {}
    void Destroy() override {}
    void SetUserReadings(std::shared_ptr<const UserReadings>) override {}
};

// Each call starts from the slider's own speed text, which either trigger replaces, so
// every call compares, tests the reading state and asks whether the text is empty.
double MicrosecondsPerCall(const ReadingControls &controls, StatusTrigger trigger) {
    constexpr int Calls = 20000;
    const int position = controls.速度->value();
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < Calls; ++i) {
        controls.status->ShowSpeed(position);
        RefreshReadingStatus(controls, trigger);
    }
    return clock.nsecsElapsed() / 1000.0 / Calls;
}

// Nor should the measurement touch the machine's volume.
class SilentMixer : public Mixer {
public:
    bool OpenMasterVolume() override { return true; }
    void SetLevels(int, int) override {}
    int Level() override { return -1; }
    void Close() override {}
};

} // namespace

int main(int argc, char *argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir folder;
    SilentSpeech speech;
    Facilities facilities = MachineFacilities(Paths(ExecutableFolder(), folder.path()));
    class SilentMixers final : public MixerSource {
    public:
        std::unique_ptr<Mixer> Create() override { return std::make_unique<SilentMixer>(); }
    };
    facilities.mixers = std::make_unique<SilentMixers>();
    MainWindow window(speech, facilities);
    const QString sentence = QStringLiteral("今天天气很好，我们一起去公园散步。\n");
    window.Controls().文本->setPlainText(
        sentence.repeated(20 * 1024 * 1024 / sentence.toUtf8().size()));

    std::printf("%-52s %10s %10s %s\n", "RefreshReadingStatus, 20 MB text", "us/call", "goal", "");
    bool pass = true;
    for (auto [name, trigger] : {std::pair{"after a text change", StatusTrigger::ContentChanged},
                                 std::pair{"after a mouse move", StatusTrigger::MouseMoved}}) {
        const double micros = MicrosecondsPerCall(window.Reading(), trigger);
        const bool ok = micros < 1000.0;
        pass = pass && ok;
        std::printf("  %-50s %10.2f %10s %s\n", name, micros, "< 1000", ok ? "PASS" : "FAIL");
        ReportFigure(
            qPrintable(QStringLiteral("RefreshReadingStatus, 20 MB, %1").arg(QLatin1String(name))),
            micros, "us", "-", 0, "< 1000 us", ok);
    }
    return pass ? 0 : 1;
}
