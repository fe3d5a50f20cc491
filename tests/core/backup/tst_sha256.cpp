// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/backup/Sha256.h"

#include <QtTest>

using namespace orvex;

class TestSha256 : public QObject
{
    Q_OBJECT

private slots:
    void digestOfPieces_data();
    void digestOfPieces();
};

void TestSha256::digestOfPieces_data()
{
    QTest::addColumn<QByteArrayList>("pieces");
    QTest::addColumn<QByteArray>("hex");
    // The standard's test vectors; the long one given in pieces that split its blocks.
    QTest::newRow("empty") << QByteArrayList{} << QByteArray("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    QTest::newRow("abc") << QByteArrayList{"abc"} << QByteArray("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // The million letters are split 1 + 999,998 + 1, so the pieces do not line up with SHA-256's
    // 64-byte blocks and add() must carry partial blocks across calls.
    QTest::newRow("a million a")
        << QByteArrayList{QByteArray(1, 'a'), QByteArray(999'998, 'a'), QByteArray(1, 'a')}
        << QByteArray("cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

void TestSha256::digestOfPieces()
{
    QFETCH(QByteArrayList, pieces);
    Sha256 hash;
    // Data added before reset() must leave no trace: if reset kept it, every digest below would
    // also cover this text and differ from the expected hex.
    hash.add("left over from an earlier file");
    hash.reset();
    for (const QByteArray &piece : std::as_const(pieces))
        hash.add(piece);
    // QTEST compares against the row's "hex" column, and toHex() yields lowercase digits, matching
    // how the expected digests are written.
    QTEST(hash.finish().toHex(), "hex");
}

QTEST_GUILESS_MAIN(TestSha256)
#include "tst_sha256.moc"
