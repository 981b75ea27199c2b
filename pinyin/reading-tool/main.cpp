// SPDX-License-Identifier: GPL-3.0-or-later
// tovik-reading: shows what the engine is given for a text, a sentence a line.
//   tovik-reading [--pinyin | --heard] [TEXT…]   (without TEXT, the text comes from standard input)
// --pinyin writes every Chinese character as its pinyin with the dictionary's tone numbers
// instead; --heard every syllable as it will be heard: numbers, units and symbols written out,
// the tone changes of 一 and 不 made, English words in braces.
// It reads the same reading table and user list as the program beside it.
#include "pinyin/MandarinData.h"
#include "pinyin/MandarinFrontEnd.h"
#include "platform/Paths.h"
#include "sentences/SentenceSplitter.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <cstdio>

int main(int argc, char **argv) {
    QCoreApplication application(argc, argv);
    QStringList arguments = application.arguments().mid(1);
    const bool pinyin = arguments.removeAll(QStringLiteral("--pinyin")) > 0;
    const bool heard = arguments.removeAll(QStringLiteral("--heard")) > 0;
    if (arguments.contains(QStringLiteral("--help"))) {
        std::printf("usage: tovik-reading [--pinyin | --heard] [TEXT...]\n");
        return 0;
    }
    QString text;
    if (arguments.isEmpty()) {
        QFile input;
        if (!input.open(stdin, QIODevice::ReadOnly))
            return 1;
        text = QString::fromUtf8(input.readAll());
    } else {
        text = arguments.join(u' ');
    }

    const Paths paths = Paths::LookUp();
    const QString tablePath = MandarinData::TablePath(paths.ProgramFolder());
    const MandarinData::CheckedTable checked = MandarinData::CheckTable(tablePath);
    const auto &table = checked.table;
    if (checked.state == MandarinData::TableState::Missing)
        std::fprintf(stderr, "tovik-reading: 找不到读音数据 %s\n", qPrintable(tablePath));
    else if (checked.state == MandarinData::TableState::Damaged)
        std::fprintf(stderr, "tovik-reading: 读音数据已损坏，不用其中的词语读音，按字给出 %s\n",
                     qPrintable(tablePath));
    const auto user =
        MandarinData::ReadUserList(MandarinData::UserListPath(paths.SettingsFolder()));
    if (!user->Malformed().isEmpty())
        std::fprintf(stderr, "%s\n",
                     MandarinData::MalformedLinesText(user->Malformed(), user->MalformedCount())
                         .toUtf8()
                         .constData());
    const MandarinFrontEnd frontEnd(table, user);

    QTextStream out(stdout);
    out.setEncoding(QStringConverter::Utf8);
    SentenceSplitter sentences(text);
    qsizetype start = 0;
    qsizetype end = 0;
    while (sentences.Next(start, end)) {
        const QStringView piece = QStringView(text).sliced(start, end - start);
        if (SentenceSplitter::IsBlank(piece))
            continue;
        QString line = pinyin  ? frontEnd.Pinyin(piece)
                       : heard ? frontEnd.Heard(piece)
                               : frontEnd.ForEngine(piece).text;
        // A sentence keeps its line: breaks inside it are blanks to the engine too, and blanks
        // around it are nothing it says.
        line.replace(u'\r', u' ').replace(u'\n', u' ');
        out << line.trimmed() << '\n';
    }
    return 0;
}
