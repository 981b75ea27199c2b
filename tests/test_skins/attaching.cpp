// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_skins/SkinsTest.h"

void SkinsTest::eachAttachReplacesTheSkinAlsoInWindowsOpenedLater() {
    TempProgramDir dir;
    const int wood = 5;
    const int black = 8;
    AttachNumber(*skins_, wood);
    // Opened after the attach: drawn in the skin all the same.
    ScriptedDialogs dialogs;
    Facilities facilities = dialogs.MakeFacilities(dir.paths, dir.mixers);
    SettingsWindow settings(facilities);
    settings.标签5->ensurePolished();
    const QColor woodLabel = settings.标签5->palette().color(QPalette::WindowText);
    QCOMPARE(woodLabel, SheetColour(wood, QStringLiteral("QLabel")));

    AttachNumber(*skins_, black);
    settings.标签5->ensurePolished();
    const QColor blackLabel = settings.标签5->palette().color(QPalette::WindowText);
    QCOMPARE(blackLabel, SheetColour(black, QStringLiteral("QLabel")));
    QVERIFY(woodLabel != blackLabel);
    QCOMPARE(skins_->AttachedResource(), SkinCatalogue()[black].resource.toByteArray());
    // The wood skin's images went with it; the black skin's are there.
    QVERIFY(qApp->styleSheet().contains(QStringLiteral("/she/black/")));
    QVERIFY(QImage(QStringLiteral(":/she/black/down.png")).width() > 0);
    QVERIFY(QImage(QStringLiteral(":/she/wood/down.png")).isNull());
}

void SkinsTest::anEmptyResourceBringsBackThePlatformLook() {
    TestWindow f({.open = false});
    SkinAttacher &engine = *f.facilities.skins;
    Attach(engine, {});
    const QPalette platformPalette = QApplication::palette();
    f.Open(); // attaches the stored skin: none stored, so 默认皮肤
    QVERIFY(!qApp->styleSheet().isEmpty());
    Attach(engine, {});
    QVERIFY(qApp->styleSheet().isEmpty());
    QVERIFY(engine.AttachedResource().isEmpty());
    QCOMPARE(QApplication::palette(), platformPalette);

    // An empty resource is the way of asking for no skin.
    AttachNumber(engine, 12);
    QVERIFY(engine.ApplySkin({}));
    QVERIFY(qApp->styleSheet().isEmpty());
}

void SkinsTest::aResourceThatIsNoSkinChangesNothing() {
    AttachNumber(*skins_, 26);
    const QString sheet = qApp->styleSheet();
    for (const QByteArray &junk : {QByteArray("SHE.not a skin"), QByteArray(".SH"),
                                   QByteArray(".SHE\nname x\npalette\nWindow nocolour\nsheet\n")}) {
        QVERIFY(!skins_->ApplySkin(junk));
        QCOMPARE(qApp->styleSheet(), sheet);
    }
    QCOMPARE(skins_->AttachedResource(), SkinCatalogue()[26].resource.toByteArray());
}

void SkinsTest::theLookGoesWithTheEngine() {
    skins_.reset();
    const QPalette platformPalette = QApplication::palette();
    QVERIFY(qApp->styleSheet().isEmpty());
    const int black = 8;
    {
        const std::unique_ptr<SkinAttacher> engine = SkinEngine::CreateSkinEngine();
        AttachNumber(*engine, black);
        QVERIFY(qApp->styleSheet().contains(QStringLiteral("/she/black/")));
        QVERIFY(QApplication::palette() != platformPalette);
        QVERIFY(QImage(QStringLiteral(":/she/black/down.png")).width() > 0);
    }
    // Its images went with it, and the sheet that named them; the next engine starts from the
    // platform's look.
    QVERIFY(qApp->styleSheet().isEmpty());
    QCOMPARE(QApplication::palette(), platformPalette);
    QVERIFY(QImage(QStringLiteral(":/she/black/down.png")).isNull());
    const std::unique_ptr<SkinAttacher> next = SkinEngine::CreateSkinEngine();
    QVERIFY(next->AttachedResource().isEmpty());
    AttachNumber(*next, 5);
    QVERIFY(next->ApplySkin({}));
    QCOMPARE(QApplication::palette(), platformPalette);
}

void SkinsTest::screenshotsOfBothWindowsDifferFromSkinToSkin() {
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        QSKIP("needs the X server of scripts/test-env");
    TestWindow f;
    MainWindow &main = *f.window;
    main.setWindowOpacity(1.0);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    SettingsWindow *settings = ShowSettingsWindow(f.facilities);
    QVERIFY(QTest::qWaitForWindowExposed(settings));

    QList<int> numbers = {0, 5, 8, 26, 12, 13};
    if (!ShotFolder().isEmpty()) {
        for (int number = 0; number < SkinCount; ++number) {
            if (!numbers.contains(number))
                numbers << number;
        }
    }
    std::map<int, QImage> mainShots;
    for (int number : numbers) {
        AttachSkin(*f.facilities.skins, number);
        settings->组合框1->setCurrentIndex(number);
        // What the change of skin posted to the windows reaches them before the picture.
        QCoreApplication::sendPostedEvents();
        const QImage shot = main.grab().toImage();
        mainShots[number] = shot;
        const QString tag =
            QStringLiteral("%1-%2").arg(number, 2, 10, QChar(u'0')).arg(SkinNames[number]);
        SaveShot(shot, QStringLiteral("main-%1.png").arg(tag));
        SaveShot(settings->grab().toImage(), QStringLiteral("settings-%1.png").arg(tag));
        if (!ShotFolder().isEmpty()) {
            settings->组合框1->showPopup();
            QVERIFY(QTest::qWaitForWindowExposed(settings->组合框1->view()->window()));
            SaveShot(settings->组合框1->view()->window()->grab().toImage(),
                     QStringLiteral("popup-%1.png").arg(tag));
            settings->组合框1->hidePopup();
        }
    }
    // The four looks people name first are told apart at a glance: between any two of
    // them, all that surrounds the text box changes (at least a fifth of the window;
    // "可爱粉白" keeps a white text box like "默认皮肤", the dark and wooden ones change
    // nearly every pixel).
    const int named[] = {0, 5, 8, 26};
    for (int a : named) {
        for (int b : named) {
            if (a < b)
                QVERIFY2(ChangedShare(mainShots[a], mainShots[b]) > 0.2,
                         qPrintable(SkinNames[a] + u'/' + SkinNames[b]));
        }
    }
    settings->close();
}
