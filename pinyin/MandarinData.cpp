// SPDX-License-Identifier: GPL-3.0-or-later
#include "pinyin/MandarinData.h"

#include "platform/ProgramDirectory.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <future>
#include <mutex>

namespace MandarinData {

namespace {

QString &OverriddenTablePath() {
    static QString path;
    return path;
}

// The process's one check of the table.
struct ProcessCheck {
    std::mutex mutex;
    QString path;
    std::shared_future<CheckedTable> result;
};

ProcessCheck &TheCheck() {
    static ProcessCheck check;
    return check;
}

CheckedTable CheckedOnce() {
    ProcessCheck &check = TheCheck();
    std::shared_ptr<std::promise<CheckedTable>> mine;
    std::shared_future<CheckedTable> result;
    QString path;
    {
        std::lock_guard lock(check.mutex);
        path = TablePath();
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
    std::lock_guard lock(TheCheck().mutex);
    OverriddenTablePath() = path;
    // A test may put another file at the same path: it is checked afresh.
    TheCheck().result = {};
}

CheckedTable CheckTable(const QString &path) {
    auto table = std::make_shared<ReadingTable>();
    if (table->Open(path) && table->BodyIntact())
        return {std::move(table), TableState::Sound};
    return {std::make_shared<ReadingTable>(),
            QFileInfo::exists(path) ? TableState::Damaged : TableState::Missing};
}

std::shared_ptr<const ReadingTable> OpenTable() {
    return CheckedOnce().table;
}

TableState CheckedTableState() {
    return CheckedOnce().state;
}

QByteArray TableSeal() {
    const CheckedTable checked = CheckedOnce();
    if (checked.state != TableState::Sound)
        return NoTableSeal.toByteArray();
    return SoundSeal.toByteArray() + QByteArray::number(checked.table->Checksum(), 16);
}

std::shared_ptr<const ReadingTable> OpenSealedTable(const QByteArray &seal) {
    if (seal == NoTableSeal)
        return std::make_shared<ReadingTable>();
    if (seal.startsWith(SoundSeal)) {
        bool valid = false;
        const std::uint64_t checksum = seal.mid(SoundSeal.size()).toULongLong(&valid, 16);
        auto table = std::make_shared<ReadingTable>();
        if (valid && table->Open(TablePath()) && table->Checksum() == checksum)
            return table;
    }
    return OpenTable();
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
