// SPDX-License-Identifier: GPL-3.0-or-later
// tovik-render: renders text for the program's sound file export, one of several running side
// by side (eSpeak NG keeps one engine per process). It speaks RenderProtocol on its standard
// input and output and ends with its input, or with the thread of the program that started it.
#include "engine/EspeakLibrary.h"
#include "engine/RateScale.h"
#include "pinyin/MandarinData.h"
#include "pinyin/MandarinFrontEnd.h"
#include "platform/Paths.h"
#include "sentences/SentenceSplitter.h"
#include "soundfiles/Mp3Frames.h"
#include "soundfiles/RenderProtocol.h"

#include <espeak-ng/speak_lib.h>

#include <csignal>
#include <cstdio>
#include <functional>
#include <optional>
#include <sys/prctl.h>
#include <unistd.h>
#include <vector>

namespace {

bool WriteAll(const QByteArray &bytes) {
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t count =
            ::write(STDOUT_FILENO, bytes.constData() + written, size_t(bytes.size() - written));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        written += count;
    }
    return true;
}

// Samples go out in blocks of about a second and a half (and at the end of each sentence): the
// program wakes up for every block, and fewer wake-ups leave more of the cores to the helpers,
// while a block still fits many times over in the socket's buffer.
class PipeOutput final : public EspeakLibrary::SampleOutput {
public:
    bool Cancelled() const override { return failed; }
    bool Take(const short *samples, int count) override {
        pending_.insert(pending_.end(), samples, samples + count);
        if (pending_.size() >= BlockSamples)
            Flush();
        return !failed;
    }
    void Flush() {
        if (pending_.empty() || failed)
            return;
        failed = !WriteAll(
            RenderProtocol::Message(RenderProtocol::Tag::Samples,
                                    QByteArray(reinterpret_cast<const char *>(pending_.data()),
                                               qsizetype(pending_.size() * sizeof(short)))));
        pending_.clear();
    }
    bool failed = false;

private:
    static constexpr size_t BlockSamples = 32768;
    std::vector<short> pending_;
};

// Samples encoded into MP3 frames, sent when the range is complete (the encoder finishes its
// stream only then).
class FramesOutput final : public EspeakLibrary::SampleOutput {
public:
    explicit FramesOutput(int sampleRate) : encoder_(sampleRate) {}
    bool Cancelled() const override { return failed_; }
    bool Take(const short *samples, int count) override {
        failed_ = failed_ || !encoder_.Write(samples, count);
        return !failed_;
    }
    bool Send() {
        const std::optional<QByteArray> encoded = encoder_.Finish();
        if (failed_ || !encoded)
            return false;
        const QByteArray &frames = *encoded;
        // In pieces well under the largest message the program accepts.
        constexpr qsizetype Piece = 1 << 20;
        for (qsizetype at = 0; at < frames.size(); at += Piece) {
            if (!WriteAll(
                    RenderProtocol::Message(RenderProtocol::Tag::Frames, frames.mid(at, Piece))))
                return false;
        }
        return true;
    }

private:
    Mp3Frames::PieceEncoder encoder_;
    bool failed_ = false;
};

class Renderer {
public:
    Renderer(int sampleRate, QString tablePath, QByteArray tableSeal)
        : sampleRate_(sampleRate), tablePath_(std::move(tablePath)),
          tableSeal_(std::move(tableSeal)) {}

    void UseVoice(const RenderProtocol::Voice &voice) {
        output_ = voice.output;
        espeak_SetVoiceByName(voice.engineVoice.constData());
        mandarin_ = EspeakLibrary::IsMandarin(voice.engineVoice);
        user_ = std::make_shared<UserReadings>(UserReadings::Parse(voice.userReadings));
        rateApplied_ = false;
        if (mandarin_ && !table_)
            table_ = MandarinData::OpenSealedTable(tablePath_, tableSeal_);
    }

    bool Render(const RenderProtocol::Range &range) {
        if (!rateApplied_ || range.rate != rate_) {
            espeak_SetParameter(espeakRATE, RateScale::WordsPerMinute(range.rate), 0);
            rate_ = range.rate;
            rateApplied_ = true;
        }
        if (output_ == RenderProtocol::Output::Mp3Frames) {
            FramesOutput frames(sampleRate_);
            return Speak(range, frames, [] { return true; }) && frames.Send() &&
                   WriteAll(RenderProtocol::Message(RenderProtocol::Tag::RangeDone));
        }
        PipeOutput samples;
        return Speak(range, samples,
                     [&samples] {
                         samples.Flush();
                         return !samples.failed;
                     }) &&
               WriteAll(RenderProtocol::Message(RenderProtocol::Tag::RangeDone));
    }

private:
    // Speaks the range's sentences into `output`, reporting each as done once `sentenceDone`
    // has passed on what it made.
    bool Speak(const RenderProtocol::Range &range, EspeakLibrary::SampleOutput &output,
               const std::function<bool()> &sentenceDone) {
        SentenceSplitter pieces(range.text);
        qsizetype start = 0;
        qsizetype end = 0;
        while (pieces.Next(start, end)) {
            const QStringView piece = QStringView(range.text).sliced(start, end - start);
            if (!SentenceSplitter::IsBlank(piece)) {
                const EngineText given = TextForEngine(piece);
                EspeakLibrary::Synthesise(given.text, output, true, given.markup);
            }
            if (output.Cancelled() || !sentenceDone() ||
                !WriteAll(RenderProtocol::ProgressMessage(end)))
                return false;
        }
        return true;
    }

    EngineText TextForEngine(QStringView piece) const {
        if (!mandarin_)
            return {piece.toString(), {}, piece.size()};
        return MandarinFrontEnd(table_, user_).ForEngine(piece);
    }

    int sampleRate_;
    QString tablePath_;
    QByteArray tableSeal_;
    RenderProtocol::Output output_ = RenderProtocol::Output::Samples;
    bool mandarin_ = false;
    bool rateApplied_ = false;
    int rate_ = 0;
    std::shared_ptr<const ReadingTable> table_;
    std::shared_ptr<const UserReadings> user_ = std::make_shared<UserReadings>();
};

} // namespace

int main(int argc, char **argv) {
    // Ends with the program's thread that started it, even when that one is killed.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() == 1)
        return 1;
    // A logout or shutdown signals every process of the session at once. The program ends its
    // export and its helpers itself; a helper gone first would look to it like a failure.
    std::signal(SIGTERM, SIG_IGN);

    const int sampleRate = EspeakLibrary::Acquire();
    if (sampleRate <= 0) {
        WriteAll(RenderProtocol::Message(RenderProtocol::Tag::Unusable));
        return 1;
    }
    // The program checked the table and says what it found, so no helper checks it again.
    QByteArray tableSeal;
    if (argc > 1 && QByteArray(argv[1]).startsWith(RenderProtocol::TableArgument))
        tableSeal = QByteArray(argv[1]).mid(RenderProtocol::TableArgument.size());
    // The reading table is found beside the executable, as the program finds its own.
    Renderer renderer(sampleRate, MandarinData::TablePath(ExecutableFolder()), tableSeal);
    RenderProtocol::Reader reader;
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        // Everything made has gone out through the socket by now: the way out through the
        // destructors (the application's, eSpeak's) would only be time the export waits for
        // before it can finish.
        if (count <= 0)
            ::_exit(0);
        reader.Append(buffer, count);
        RenderProtocol::Tag tag;
        QByteArray payload;
        while (reader.Next(tag, payload)) {
            if (tag == RenderProtocol::Tag::Voice) {
                const auto voice = RenderProtocol::ParseVoice(payload);
                if (!voice)
                    return 2;
                renderer.UseVoice(*voice);
            } else if (tag == RenderProtocol::Tag::Range) {
                const auto range = RenderProtocol::ParseRange(payload);
                if (!range || !renderer.Render(*range))
                    return 2;
            } else {
                return 2;
            }
        }
    }
}
