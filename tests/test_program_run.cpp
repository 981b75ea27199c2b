// SPDX-License-Identifier: GPL-3.0-or-later
// What the program tells the outside about itself: its name, maker and version to Qt and the
// desktop, the same in the metainfo file a software centre reads, one licence wherever it is
// named, and the start-up line a check on a new machine waits for (silent unless asked for).
#include "app/MainWindow.h"
#include "app/ProgramIdentity.h"
#include "app/ProgramRun.h"
#include "app/RemoteCommand.h"
#include "app/RunValues.h"
#include "platform/ProgramVersion.h"
#include "support/TempProgramDir.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QMutex>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>

namespace {

QString SourceFile(QStringView relative) {
    return qEnvironmentVariable("TOVIK_SOURCE_DIR") + QLatin1Char('/') + relative.toString();
}

QString SourceText(QStringView relative) {
    QFile file(SourceFile(relative));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// The metainfo fields the program's own identity must agree with.
struct Metainfo {
    QString id;
    QString launchable;
    QString developer;
    QString zhName;
    QString projectLicense;
    QString metadataLicense;
    QStringList releases; // newest first, as the file lists them
};

Metainfo ReadMetainfo(const QString &path) {
    Metainfo info;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return info;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        const auto lang = xml.attributes().value(QStringLiteral("xml:lang"));
        if (name == QStringLiteral("release"))
            info.releases << xml.attributes().value(QStringLiteral("version")).toString();
        else if (name == QStringLiteral("id"))
            info.id = xml.readElementText();
        else if (name == QStringLiteral("launchable"))
            info.launchable = xml.readElementText();
        else if (name == QStringLiteral("project_license"))
            info.projectLicense = xml.readElementText();
        else if (name == QStringLiteral("metadata_license"))
            info.metadataLicense = xml.readElementText();
        else if (name == QStringLiteral("developer_name"))
            info.developer = xml.readElementText();
        else if (name == QStringLiteral("name") && lang == QStringLiteral("zh-CN"))
            info.zhName = xml.readElementText();
    }
    if (xml.hasError())
        qWarning("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return info;
}

// Messages of one logging category, collected while it lives.
class CategoryMessages {
public:
    explicit CategoryMessages(const char *category) : category_(category) {
        Instance() = this;
        previous_ = qInstallMessageHandler(&Handle);
    }
    ~CategoryMessages() {
        qInstallMessageHandler(previous_);
        Instance() = nullptr;
    }
    QStringList Messages() {
        QMutexLocker lock(&mutex_);
        return messages_;
    }

private:
    static CategoryMessages *&Instance() {
        static CategoryMessages *instance = nullptr;
        return instance;
    }
    static void Handle(QtMsgType type, const QMessageLogContext &context, const QString &text) {
        CategoryMessages *self = Instance();
        if (self && context.category && qstrcmp(context.category, self->category_) == 0) {
            QMutexLocker lock(&self->mutex_);
            self->messages_ << text;
            return;
        }
        if (self && self->previous_)
            self->previous_(type, context, text);
    }

    const char *category_;
    QtMessageHandler previous_ = nullptr;
    QMutex mutex_;
    QStringList messages_;
};

// Runs the program over `paths` as main() does and closes its main window once it is up.
int RunAndClose(const Paths &paths) {
    QTimer::singleShot(300, qApp, [] {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (qobject_cast<MainWindow *>(top))
                top->close();
    });
    RunValues run(paths);
    return RunProgram(*qApp, run);
}

} // namespace

class ProgramRunTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void identityIsTheProductsAndTheProjectVersion();
    void metainfoDescribesTheSameProgram();
    void oneLicenceWhereverItIsNamed();
    void startupLineIsSilentUnlessAskedFor();
};

void ProgramRunTest::identityIsTheProductsAndTheProjectVersion() {
    SetProgramIdentity();
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("1.2.0.3"));
    // What the windows and the exported texts show comes from the same version.
    const QStringList numbers = QCoreApplication::applicationVersion().split(u'.');
    QCOMPARE(QStringLiteral(TOVIK_SHOWN_VERSION),
             QStringLiteral("V%1.%2").arg(numbers.value(0), numbers.value(1)));
    QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Tovik"));
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("tovik"));
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("tovik"));
    // Qt appends a display name to every window caption on X11: the captions stay the program's.
    QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("tovik"));
}

void ProgramRunTest::metainfoDescribesTheSameProgram() {
    SetProgramIdentity();
    const QString path = SourceFile(u"resources/org.example.tovik.metainfo.xml");
    QVERIFY2(QFile::exists(path), qPrintable(path));
    const Metainfo info = ReadMetainfo(path);
    QCOMPARE(info.id, QStringLiteral("org.example.tovik"));
    // A new version needs its release entry, newest first.
    QVERIFY(!info.releases.isEmpty());
    QCOMPARE(info.releases.first(), QCoreApplication::applicationVersion());
    QCOMPARE(info.developer, QCoreApplication::organizationName());
    QCOMPARE(info.zhName, QStringLiteral("Tovik朗读助手"));
    QCOMPARE(info.launchable, QGuiApplication::desktopFileName() + QStringLiteral(".desktop"));

    // The desktop entry it launches starts this program with its icon.
    QFile entry(SourceFile(QString(QStringLiteral("resources/") + info.launchable)));
    QVERIFY(entry.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(entry.readAll()).split(QLatin1Char('\n'));
    QVERIFY(lines.contains(QStringLiteral("Exec=") + QCoreApplication::applicationName()));
    QVERIFY(lines.contains(QStringLiteral("Icon=") + QCoreApplication::applicationName()));
}

void ProgramRunTest::oneLicenceWhereverItIsNamed() {
    const QString licence = QStringLiteral("GPL-3.0-or-later");
    // The licence's own text at the root, as Debian ships it.
    QFile full(SourceFile(u"LICENSE"));
    QVERIFY(full.open(QIODevice::ReadOnly));
    QFile common(QStringLiteral("/usr/share/common-licenses/GPL-3"));
    if (common.open(QIODevice::ReadOnly))
        QVERIFY2(full.readAll() == common.readAll(), "LICENSE is not the text of the GPL 3");
    else
        QVERIFY(full.readLine().trimmed() == "GNU GENERAL PUBLIC LICENSE");

    const Metainfo info = ReadMetainfo(SourceFile(u"resources/org.example.tovik.metainfo.xml"));
    QCOMPARE(info.projectLicense, licence);
    QVERIFY2(QStringList({QStringLiteral("FSFAP"), QStringLiteral("CC0-1.0")})
                 .contains(info.metadataLicense),
             qPrintable(info.metadataLicense));
    QVERIFY2(UsageText().contains(licence), qPrintable(UsageText()));
    for (const auto page : {u"packaging/tovik.1", u"packaging/tovik-reading.1"}) {
        const QString text = SourceText(page);
        QVERIFY2(text.contains(QStringLiteral(".SH COPYRIGHT")) && text.contains(licence),
                 qPrintable(QString::fromUtf16(page)));
    }
    // The program's own files, in the Debian copyright file: the paragraph for all of them.
    const QString copyright = SourceText(u"packaging/copyright");
    QVERIFY(copyright.contains(QStringLiteral("\nFiles: *\nCopyright: 2026 the Tovik developers\n"
                                              "License: GPL-3+\n")));
    QVERIFY(SourceText(u"README.md").contains(QStringLiteral("\n## Licence\n")));
}

void ProgramRunTest::startupLineIsSilentUnlessAskedFor() {
    TempProgramDir dir;
    {
        CategoryMessages startup("tovik.startup");
        QCOMPARE(RunAndClose(dir.paths), 0);
        QCOMPARE(startup.Messages(), QStringList());
    }
    QLoggingCategory::setFilterRules(QStringLiteral("tovik.startup.info=true"));
    {
        CategoryMessages startup("tovik.startup");
        QCOMPARE(RunAndClose(dir.paths), 0);
        QCOMPARE(startup.Messages(), QStringList({QStringLiteral("main window shown")}));
    }
    QLoggingCategory::setFilterRules(QString());
}

QTEST_MAIN(ProgramRunTest)
#include "test_program_run.moc"
