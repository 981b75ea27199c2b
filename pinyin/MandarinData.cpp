// SPDX-License-Identifier: GPL-3.0-or-later
#include "pinyin/MandarinData.h"

#include "platform/ProgramDirectory.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace MandarinData {

namespace {

QString &OverriddenTablePath() {
    static QString path;
    return path;
}

} // namespace

QString TablePath() {
    if (!OverriddenTablePath().isEmpty())
        return OverriddenTablePath();
    const QString folder =
        QCoreApplication::instance()
            ? QCoreApplication::applicationDirPath()
            : QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath())
                  .absolutePath();
    return folder + u'/' + QLatin1StringView(ReadingTable::FileName);
}

void OverrideTablePath(const QString &path) {
    OverriddenTablePath() = path;
}

std::shared_ptr<const ReadingTable> OpenTable() {
    auto table = std::make_shared<ReadingTable>();
    table->Open(TablePath());
    return table;
}

QString UserListPath() {
    return ProgramDirectory::Path() + u'/' + UserReadings::FileName();
}

std::shared_ptr<const UserReadings> ReadUserList() {
    QFile file(UserListPath());
    if (!file.open(QIODevice::ReadOnly))
        return std::make_shared<UserReadings>();
    return std::make_shared<UserReadings>(UserReadings::Parse(file.readAll()));
}

QString MalformedLinesText(const QList<UserReadings::MalformedLine> &lines, qsizetype total) {
    QString text = QStringLiteral("读音词典.txt 中以下各行格式不对，已跳过：\n");
    const qsizetype named = std::min(lines.size(), LinesNamedInMessage);
    for (const UserReadings::MalformedLine &line : lines.first(named)) {
        const bool cut = line.text.size() < line.length;
        text += QStringLiteral("第 %1 行：%2%3")
                    .arg(line.number)
                    .arg(line.text, cut ? QStringLiteral("……") : QString());
        if (line.TooLong())
            text += QStringLiteral("（这一行有 %1 个字，太长，不是词条）").arg(line.length);
        text += u'\n';
    }
    if (total > named)
        text += QStringLiteral("另有 %1 行格式不对，未列出。\n").arg(total - named);
    text += QStringLiteral("每行应写成“词语=pin1 yin1”，每个字一个拼音，声调用数字 1 到 5 表示。");
    return text;
}

} // namespace MandarinData
