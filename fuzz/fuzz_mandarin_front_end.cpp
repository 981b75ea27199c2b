// SPDX-License-Identifier: GPL-3.0-or-later
// The Mandarin front end on any text: numbers, symbols, Latin words and Chinese in any mix.
// Whatever it is given, it says something for it, never reads outside the text, maps every
// part of what the engine is given back into the text in order, and writes markup the engine
// reads as the text's own characters.

#include "FuzzCheck.h"

#include "pinyin/MandarinFrontEnd.h"

#include <QByteArrayView>
#include <QDir>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace {

// A small table with the characters whose tones change and a few words around them, so that
// the word split, the context rules and the tone changes all have something to work on.
std::shared_ptr<const ReadingTable> SmallTable() {
    ReadingTableWriter writer;
    const auto syllable = [&](const char *text) {
        return writer.Syllable(QString::fromLatin1(text));
    };
    const struct {
        char32_t character;
        const char *reading;
    } characters[] = {{U'一', "yi1"},  {U'不', "bu4"},   {U'是', "shi4"},  {U'个', "ge4"},
                      {U'好', "hao3"}, {U'行', "xing2"}, {U'银', "yin2"},  {U'十', "shi2"},
                      {U'百', "bai3"}, {U'万', "wan4"},  {U'年', "nian2"}, {U'看', "kan4"}};
    for (const auto &entry : characters)
        writer.SetCharacter(entry.character, syllable(entry.reading), syllable(entry.reading), 10);
    writer.SetWord(QStringLiteral("银行"), {syllable("yin2"), syllable("hang2")}, 100);
    writer.SetWord(QStringLiteral("一个"), {syllable("yi1"), syllable("ge4")}, 100);
    const QString path = QDir::temp().filePath(QStringLiteral("tovik-fuzz-readings.bin"));
    auto table = std::make_shared<ReadingTable>();
    if (writer.Write(path))
        table->Open(path);
    return table;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static const MandarinFrontEnd frontEnd(SmallTable(), nullptr);
    const QString text =
        QString::fromUtf8(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    const EngineText given = frontEnd.ForEngine(text);
    FUZZ_CHECK(given.sourceSize == text.size());
    FUZZ_CHECK(given.SourcePosition(given.text.size()) == text.size());
    qsizetype previous = 0;
    qsizetype end = 0;
    for (const EngineText::Stretch &stretch : given.stretches) {
        FUZZ_CHECK(stretch.start == end && stretch.length > 0);
        end = stretch.start + stretch.length;
        FUZZ_CHECK(stretch.sourceStart >= previous && stretch.sourceStart <= text.size());
        previous = stretch.sourceStart;
        if (stretch.verbatim) {
            FUZZ_CHECK(stretch.sourceStart + stretch.length <= text.size());
            FUZZ_CHECK(QStringView(given.text).sliced(stretch.start, stretch.length) ==
                       QStringView(text).sliced(stretch.sourceStart, stretch.length));
            // In markup, the text's own < and & are written as entities, never as they are.
            FUZZ_CHECK(
                !given.markup ||
                !QStringView(given.text).sliced(stretch.start, stretch.length).contains(u'<'));
        }
    }
    FUZZ_CHECK(end == given.text.size());
    FUZZ_CHECK(text.trimmed().isEmpty() || !given.text.isEmpty());
    frontEnd.Heard(text);
    return 0;
}
