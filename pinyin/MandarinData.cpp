// SPDX-License-Identifier: GPL-3.0-or-later
#include "pinyin/MandarinData.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <future>
#include <mutex>

namespace MandarinData {

namespace {

// The process's one check of the table: the program's start checks it while the window is
// being shown, and the engine and the export take what it found. A check of another path
// (tests try tables of their own) replaces it.
struct ProcessCheck {
    std::mutex mutex;
    QString path;
    // Callers share this future, so everyone asking for the same path gets the same CheckedTable;
    // it is invalid until the first check starts.
    std::shared_future<CheckedTable> result;
};

ProcessCheck &TheCheck() {
    static ProcessCheck check;
    return check;
}

CheckedTable CheckedOnce(const QString &path) {
    ProcessCheck &check = TheCheck();
    std::shared_ptr<std::promise<CheckedTable>> mine;
    std::shared_future<CheckedTable> result;
    {
        std::lock_guard lock(check.mutex);
        // A new promise is made only when nothing has been checked yet or the path differs;
        // callers already holding the old future keep their result.
        if (!check.result.valid() || check.path != path) {
            mine = std::make_shared<std::promise<CheckedTable>>();
            check.result = mine->get_future().share();
            check.path = path;
        }
        result = check.result;
    }
    // Outside the lock: others wait on the future, not on the mutex.
    if (mine)
        mine->set_value(CheckTable(path));
    return result.get();
}

constexpr QByteArrayView SoundSeal = "sound:";
constexpr QByteArrayView NoTableSeal = "none";

} // namespace

QString TablePath(const QString &programFolder) {
    return programFolder + u'/' + QLatin1StringView(ReadingTable::FileName);
}

// The opened table is kept only if both Open and BodyIntact succeed; otherwise a fresh empty table
// is returned, Damaged if any file exists at the path, Missing if none does.
CheckedTable CheckTable(const QString &path) {
    auto table = std::make_shared<ReadingTable>();
    if (table->Open(path) && table->BodyIntact())
        return {std::move(table), TableState::Sound};
    return {std::make_shared<ReadingTable>(),
            QFileInfo::exists(path) ? TableState::Damaged : TableState::Missing};
}

std::shared_ptr<const ReadingTable> OpenTable(const QString &path) {
    return CheckedOnce(path).table;
}

TableState CheckedTableState(const QString &path) {
    return CheckedOnce(path).state;
}

// For example, a sound table with checksum 0x1a2b gives "sound:1a2b"; a missing or damaged one
// gives "none".
QByteArray TableSeal(const QString &path) {
    const CheckedTable checked = CheckedOnce(path);
    if (checked.state != TableState::Sound)
        return NoTableSeal.toByteArray();
    return SoundSeal.toByteArray() + QByteArray::number(checked.table->Checksum(), 16);
}

std::shared_ptr<const ReadingTable> OpenSealedTable(const QString &path, const QByteArray &seal) {
    if (seal == NoTableSeal)
        return std::make_shared<ReadingTable>();
    // The text after "sound:" is read as hex; an unparsable number, a file that will not open or a
    // changed checksum falls through to the full check, as does a seal of any other form.
    if (seal.startsWith(SoundSeal)) {
        bool valid = false;
        const std::uint64_t checksum = seal.mid(SoundSeal.size()).toULongLong(&valid, 16);
        auto table = std::make_shared<ReadingTable>();
        if (valid && table->Open(path) && table->Checksum() == checksum)
            return table;
    }
    return OpenTable(path);
}

QString UserListPath(const QString &settingsFolder) {
    return settingsFolder + u'/' + UserReadings::FileName();
}

std::shared_ptr<const UserReadings> ReadUserList(const QString &path) {
    QFile file(path);
    // A file that cannot be opened, such as a missing one, yields an empty list rather than an
    // error.
    if (!file.open(QIODevice::ReadOnly))
        return std::make_shared<UserReadings>();
    return std::make_shared<UserReadings>(UserReadings::Parse(file.readAll()));
}

QString MalformedLinesText(const QList<UserReadings::MalformedLine> &lines, qsizetype total) {
    QString text = QStringLiteral("读音词典.txt 中以下各行格式不对，已跳过：\n");
    // With 7 malformed lines, 5 are named and the closing count says 另有 2 行.
    const qsizetype named = std::min(lines.size(), LinesNamedInMessage);
    for (const UserReadings::MalformedLine &line : lines.first(named)) {
        // Stored text shorter than the line's length means it was cut, and an ellipsis marks that.
        const bool cut = line.text.size() < line.length;
        text += QStringLiteral("第 %1 行：%2%3")
                    .arg(line.number)
                    .arg(line.text, cut ? QStringLiteral("……") : QString());
        if (line.TooLong())
            text += QStringLiteral("（这一行有 %1 个字，太长，不是词条）").arg(line.length);
        text += u'\n';
    }
    // The count uses `total`, which may exceed the lines handed in.
    if (total > named)
        text += QStringLiteral("另有 %1 行格式不对，未列出。\n").arg(total - named);
    text += QStringLiteral("每行应写成“词语=pin1 yin1”，每个字一个拼音，声调用数字 1 到 5 表示。");
    return text;
}

} // namespace MandarinData
