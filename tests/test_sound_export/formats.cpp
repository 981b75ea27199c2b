// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_sound_export/SoundExportTest.h"

void SoundExportTest::formatsOpenInOtherTools_data() {
    QTest::addColumn<SoundFormat>("format");
    QTest::addColumn<int>("container");
    QTest::addColumn<QString>("soxiType");
    QTest::newRow("WAV") << SoundFormat::Wav << int(SF_FORMAT_WAV) << "wav";
    QTest::newRow("MP3") << SoundFormat::Mp3 << int(SF_FORMAT_MPEG) << "mp3";
    QTest::newRow("Ogg Vorbis") << SoundFormat::OggVorbis << int(SF_FORMAT_OGG) << "vorbis";
    QTest::newRow("FLAC") << SoundFormat::Flac << int(SF_FORMAT_FLAC) << "flac";
}

void SoundExportTest::formatsOpenInOtherTools() {
    QFETCH(SoundFormat, format);
    QFETCH(int, container);
    QFETCH(QString, soxiType);
    const QString path = dir_.filePath(QStringLiteral("小说.") + SoundFormats::Suffix(format));
    {
        EspeakSynth engine(HelpersBesideTest(2), ReadingTableBesideTest());
        QCOMPARE(Render(engine, text_, {path, format, tags_}), FileRenderJob::Outcome::Written);
    }
    const SoundFile sound = ReadSoundSamples(path);
    QCOMPARE(sound.format & SF_FORMAT_TYPEMASK, container);
    QCOMPARE(sound.rate, 22050);
    QCOMPARE(sound.channels, 1);
    const double wavSeconds = double(wav_.frames) / 22050;
    const double seconds = double(sound.frames) / 22050;
    QVERIFY2(std::abs(seconds - wavSeconds) <= wavSeconds * 0.01,
             qPrintable(QStringLiteral("%1 s against %2 s").arg(seconds).arg(wavSeconds)));

    QCOMPARE(Soxi(QStringLiteral("-t"), path), soxiType);
    QCOMPARE(Soxi(QStringLiteral("-r"), path), QStringLiteral("22050"));
    QCOMPARE(Soxi(QStringLiteral("-c"), path), QStringLiteral("1"));
    const double soxiSeconds = Soxi(QStringLiteral("-D"), path).toDouble();
    QVERIFY2(
        std::abs(soxiSeconds - wavSeconds) <= wavSeconds * 0.01,
        qPrintable(QStringLiteral("soxi: %1 s against %2 s").arg(soxiSeconds).arg(wavSeconds)));

    // The tags read back: MP3's through soxi (libsndfile reads no UTF-16 ID3 texts), the
    // others' through libsndfile, and soxi shows the Vorbis comments too.
    QCOMPARE(tags_.title, QStringLiteral("第一章　出发"));
    if (format == SoundFormat::Mp3) {
        const QStringList said = Soxi(QStringLiteral("-a"), path).split(u'\n');
        QVERIFY2(said.contains(QStringLiteral("Title=第一章　出发")), qPrintable(said.join(u'|')));
        QVERIFY(said.contains(QStringLiteral("Artist=Tovik朗读助手")));
        QVERIFY2(said.contains(QStringLiteral("Year=2026-12-13")), qPrintable(said.join(u'|')));
        // soxi leaves the comment out; mutagen lists every frame.
        const ProcessRun frames =
            RunProcess(QStringLiteral("mid3v2"), {QStringLiteral("-l"), path});
        QVERIFY(frames.finished);
        const QString listed = frames.Output();
        QVERIFY2(listed.contains(QStringLiteral("COMM==chi=普通话（女声）")), qPrintable(listed));
        return;
    }
    QCOMPARE(sound.strings.value(SF_STR_TITLE), tags_.title);
    QCOMPARE(sound.strings.value(SF_STR_ARTIST), QStringLiteral("Tovik朗读助手"));
    QCOMPARE(sound.strings.value(SF_STR_COMMENT), QStringLiteral("普通话（女声）"));
    QCOMPARE(sound.strings.value(SF_STR_DATE), QStringLiteral("2026-12-13"));
    if (format != SoundFormat::Wav)
        QVERIFY(Soxi(QStringLiteral("-a"), path).contains(QStringLiteral("第一章　出发")));
}

// Two pieces encoded apart, behind a tag, decode as one stream as long as both, and nothing in
// the file claims the length of a piece for the whole.
void SoundExportTest::mp3PiecesJoinIntoOneStream() {
    const QList<qint16> speech = wav_.samples.first(22050 * 20);
    QByteArray joined = Id3v23Tag(tags_);
    for (const QList<qint16> &piece : {speech.first(22050 * 12), speech.sliced(22050 * 12)}) {
        Mp3Frames::PieceEncoder encoder(22050);
        QVERIFY(encoder.Write(piece.constData(), piece.size()));
        const std::optional<QByteArray> frames = encoder.Finish();
        QVERIFY(frames && !frames->isEmpty());
        QCOMPARE(quint8(frames->at(0)), quint8(0xFF));
        QVERIFY(!frames->contains("Info") && !frames->contains("Xing"));
        joined += *frames;
    }
    const QString path = dir_.filePath(QStringLiteral("两段.mp3"));
    WriteBytes(path, joined);
    const SoundFile sound = ReadSoundSamples(path);
    QCOMPARE(sound.format & SF_FORMAT_TYPEMASK, int(SF_FORMAT_MPEG));
    // Each encoder adds its start-up delay and fills up its last frame: here about an eighth of
    // a second, six frames of 576 samples at most.
    const qsizetype extra = sound.frames - speech.size();
    QVERIFY2(extra >= 0 && extra <= 2 * 6 * 576, qPrintable(QString::number(extra)));
    QVERIFY2(std::abs(Soxi(QStringLiteral("-D"), path).toDouble() - 20.0) < 0.3,
             qPrintable(Soxi(QStringLiteral("-D"), path)));
    QVERIFY(Soxi(QStringLiteral("-a"), path).contains(QStringLiteral("Title=第一章　出发")));

    // A piece without a single sample is no frames at all, not a failure.
    Mp3Frames::PieceEncoder silent(22050);
    const std::optional<QByteArray> none = silent.Finish();
    QVERIFY(none);
    QVERIFY2(none->isEmpty(), qPrintable(QString::number(none->size())));
}

void SoundExportTest::informationFrameIsDropped_data() {
    // A 56 kbit/s MPEG-2 layer III mono frame at 22,050 Hz is 182 bytes; its side information
    // takes 9 bytes after the 4 of the header.
    const auto frame = [](const char *mark, char fill) {
        QByteArray bytes = QByteArray::fromHex("fff370c4") + QByteArray(9, '\0') + mark;
        bytes += QByteArray(182 - bytes.size(), fill);
        return bytes;
    };
    const QByteArray audio = frame("\x11\x22\x33\x44", 'a') + frame("\x55\x66\x77\x00", 'b');
    QByteArray tag = QByteArray("ID3\x03\x00\x00", 6) + QByteArray::fromHex("00000105");
    tag += QByteArray(133, 't');
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QByteArray>("left");
    QTest::newRow("Info frame") << frame("Info", 'i') + audio << true << audio;
    QTest::newRow("Xing frame") << frame("Xing", 'x') + audio << true << audio;
    QTest::newRow("tag and Info frame") << tag + frame("Info", 'i') + audio << true << audio;
    QTest::newRow("audio only") << audio << true << audio;
    QTest::newRow("not MPEG") << QByteArray("RIFF....WAVEfmt ") << false
                              << QByteArray("RIFF....WAVEfmt ");
    QTest::newRow("cut short") << QByteArray::fromHex("fff3") << false
                               << QByteArray::fromHex("fff3");
}

void SoundExportTest::informationFrameIsDropped() {
    QFETCH(QByteArray, stream);
    QFETCH(bool, accepted);
    QFETCH(QByteArray, left);
    QCOMPARE(Mp3Frames::DropInformationFrame(stream), accepted);
    QCOMPARE(stream, left);
}
