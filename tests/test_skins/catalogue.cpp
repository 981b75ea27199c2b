// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_skins/SkinsTest.h"

// The catalogue must hold exactly 33 entries, and their names, read in catalogue order, must equal
// SkinNames item for item. The number-based tests below index both lists by the same number, so
// they depend on this.
void SkinsTest::catalogueListsTheNamesInOrder() {
    QCOMPARE(int(SkinCatalogue().size()), 33);
    QStringList names;
    for (const SkinEntry &entry : SkinCatalogue())
        names << entry.name.toString();
    QCOMPARE(names, SkinNames);
}

// Gives one row per skin number from 0 up to SkinCount, each named after its skin. The readability
// data functions call this one, so they share its "number" column.
void SkinsTest::everyResourceIsASkinThatCanBeFoundAgain_data() {
    QTest::addColumn<int>("number");
    for (int number = 0; number < SkinCount; ++number)
        QTest::newRow(qPrintable(SkinNames[number])) << number;
}

void SkinsTest::everyResourceIsASkinThatCanBeFoundAgain() {
    QFETCH(int, number);
    const QByteArrayView resource = SkinCatalogue()[number].resource;
    // A resource must begin with the ".SHE" marker and parse into a skin whose name matches the
    // list at the same number and whose sheet is not empty.
    QVERIFY(resource.startsWith(QByteArrayView(".SHE")));
    const auto skin = SkinEngine::Parse(resource);
    QVERIFY(skin);
    QCOMPARE(skin->name, SkinNames[number]);
    QVERIFY(!skin->styleSheet.isEmpty());

    // After attaching, the engine must hold equal bytes, and FindSkinNumber must map them back to
    // this same number.
    AttachSkin(*skins_, number);
    QCOMPARE(skins_->AttachedResource(), resource.toByteArray());
    // A copy of its own, not the catalogue's bytes.
    QVERIFY(skins_->AttachedResource().constData() != resource.data());
    QCOMPARE(FindSkinNumber(*skins_), std::optional<int>(number));

    // Every image the sheet names comes with the resource.
    QCOMPARE(qApp->styleSheet(), skin->styleSheet);
    // Each url(...) argument in the sheet is collected once, so an image named twice counts as one
    // path. While the skin is attached, each path must load into a non-null QImage, and a sheet
    // with no images at all fails.
    static const QRegularExpression url(QStringLiteral("url\\(([^)]+)\\)"));
    QSet<QString> images;
    for (const auto &match : url.globalMatch(skin->styleSheet))
        images << match.captured(1);
    QVERIFY(!images.isEmpty());
    for (const QString &path : images)
        QVERIFY2(!QImage(path).isNull(), qPrintable(path));
}

// Both the raw bytes and the parsed sheets must be distinct. Two entries that differ only outside
// their sheets, for example in the name, still fail the second count.
void SkinsTest::noTwoResourcesAreAlike() {
    std::set<QByteArray> distinct;
    std::set<QString> distinctSheets;
    for (const SkinEntry &entry : SkinCatalogue()) {
        distinct.insert(entry.resource.toByteArray());
        distinctSheets.insert(SkinEngine::Parse(entry.resource)->styleSheet);
    }
    QCOMPARE(int(distinct.size()), SkinCount);
    QCOMPARE(int(distinctSheets.size()), SkinCount);
}

// Each resource's SHA-256 digest, as lowercase hex, must equal ReleasedSkinHashes at the same
// number. Changing any byte of a resource fails with that skin's name.
void SkinsTest::resourcesAreByteForByteTheReleasedOnes() {
    for (int number = 0; number < SkinCount; ++number) {
        const QByteArray hash =
            QCryptographicHash::hash(SkinCatalogue()[number].resource, QCryptographicHash::Sha256);
        QVERIFY2(hash.toHex() == ReleasedSkinHashes[number], qPrintable(SkinNames[number]));
    }
}

// Only plain decimal text from 0 to 32 selects a skin. A leading zero, a sign, a fraction, 33, -1
// or letters attach no skin at all, while an empty value or a missing key falls back to skin 0.
void SkinsTest::storedSkinTextSelectsExactly_data() {
    QTest::addColumn<std::optional<QString>>("stored");
    QTest::addColumn<int>("expected"); // -1: no skin data at all
    QTest::newRow("5") << std::optional<QString>("5") << 5;
    QTest::newRow("0") << std::optional<QString>("0") << 0;
    QTest::newRow("32") << std::optional<QString>("32") << 32;
    QTest::newRow("05") << std::optional<QString>("05") << -1;
    QTest::newRow("+5") << std::optional<QString>("+5") << -1;
    QTest::newRow("5.0") << std::optional<QString>("5.0") << -1;
    QTest::newRow("33") << std::optional<QString>("33") << -1;
    QTest::newRow("-1") << std::optional<QString>("-1") << -1;
    QTest::newRow("abc") << std::optional<QString>("abc") << -1;
    QTest::newRow("empty value") << std::optional<QString>("") << 0;
    QTest::newRow("no key") << std::optional<QString>() << 0;
}

// The stored skin as the main window's creation restores it.
void SkinsTest::storedSkinTextSelectsExactly() {
    QFETCH(std::optional<QString>, stored);
    QFETCH(int, expected);
    // The window starts unopened so that the ini value can be written before Open restores it. The
    // "no key" row skips the write altogether.
    TestWindow f({.open = false});
    const TempProgramDir &dir = f.dir;
    if (stored)
        QVERIFY(IniFile::Write(dir.file("Quenra.ini"), "Skin", "qvt", *stored));
    f.Open();
    const SkinAttacher &engine = *f.facilities.skins;
    // A rejected value leaves no skin number, no attached bytes and an empty application sheet.
    if (expected < 0) {
        QCOMPARE(FindSkinNumber(engine), std::nullopt);
        QVERIFY(engine.AttachedResource().isEmpty());
        QVERIFY(qApp->styleSheet().isEmpty());
    } else {
        QCOMPARE(FindSkinNumber(engine), std::optional<int>(expected));
        QCOMPARE(engine.AttachedResource(), SkinCatalogue()[expected].resource.toByteArray());
        QCOMPARE(qApp->styleSheet(), ParsedSkin(expected).styleSheet);
    }
    // Reading never writes.
    QCOMPARE(IniFile::Read(dir.file("Quenra.ini"), "Skin", "qvt"), stored.value_or(QString()));
}
