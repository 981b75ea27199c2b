// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_settings_files/SettingsFilesTest.h"

// Each row is checked in both directions: encoding the text must give exactly these bytes, and
// decoding those bytes must give the text back, down to the empty case.
void SettingsFilesTest::encodesGbkBytes_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("朗读") << "朗读" << QByteArray("\xC0\xCA\xB6\xC1");
    QTest::newRow("中文") << "中文" << QByteArray("\xD6\xD0\xCE\xC4");
    QTest::newRow("full-width comma") << "，" << QByteArray("\xA3\xAC");
    // Plain ASCII, CR LF included, passes through byte for byte in both directions.
    QTest::newRow("ASCII") << "a,b\r\n" << QByteArray("a,b\r\n");
    QTest::newRow("empty") << "" << QByteArray();
}

void SettingsFilesTest::encodesGbkBytes() {
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(CodePage::Encode(text), bytes);
    QCOMPARE(CodePage::Decode(bytes), text);
}

// Characters outside GBK take GB18030's four-byte codes and come back unchanged.
void SettingsFilesTest::roundTripsBeyondGbk_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("size");
    QTest::newRow("emoji") << QStringLiteral("😀") << qsizetype(4);
    QTest::newRow("extension B") << QStringLiteral("𠀀") << qsizetype(4);
    QTest::newRow("extension A") << QStringLiteral("㐀") << qsizetype(4);
    // The byte order mark is kept as a character rather than dropped: four bytes for it and one
    // for the a make five.
    QTest::newRow("byte order mark first") << QStringLiteral("\uFEFFa") << qsizetype(5);
    // The sizes add up as two Chinese characters at four bytes, the emoji at four, and the six
    // ASCII characters of ",\r\nabc" at one each.
    QTest::newRow("mixed") << QStringLiteral("朗读😀,\r\nabc") << qsizetype(4 + 4 + 6);
}

// The exact byte count shows that each character went out as one four-byte code, and the decode
// shows that it comes back unchanged.
void SettingsFilesTest::roundTripsBeyondGbk() {
    QFETCH(QString, text);
    QFETCH(qsizetype, size);
    const QByteArray bytes = CodePage::Encode(text);
    QCOMPARE(bytes.size(), size);
    QCOMPARE(CodePage::Decode(bytes), text);
}

// A damaged byte costs one replacement character and the rest of the text survives;
// a character cut off at the very end is left out.
void SettingsFilesTest::decodesDamagedBytes_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("byte 255") << QByteArray("\xFF"
                                            "b")
                              << QStringLiteral("\uFFFDb");
    // Only the lead byte is replaced; the blank after it survives as text instead of being taken
    // as a second byte.
    QTest::newRow("lead byte before a blank") << QByteArray("\x81 z") << QStringLiteral("\uFFFD z");
    QTest::newRow("stray byte between characters")
        << QByteArray("\xC0\xCA\x80\xB6\xC1") << QStringLiteral("朗\uFFFD读");
    // A sequence cut off at the end gives no replacement character at all, unlike damage in the
    // middle of the text.
    QTest::newRow("two-byte character cut off") << QByteArray("a\xC0") << QStringLiteral("a");
    QTest::newRow("four-byte character cut off")
        << QByteArray("a\x84\x31\x95") << QStringLiteral("a");
}

void SettingsFilesTest::decodesDamagedBytes() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(CodePage::Decode(bytes), text);
}
