// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/platform/Error.h"

#include <QTest>

#include <type_traits>

using namespace orvex;

// A check of an outcome must say what it means: neither an outcome nor an expected bool can be
// tested as a bool, and success is made by name, never by an empty value.
static_assert(!std::is_constructible_v<bool, Outcome>);
static_assert(!std::is_default_constructible_v<Outcome>);
static_assert(!std::is_constructible_v<bool, Expected<bool>>);
static_assert(std::is_constructible_v<bool, Expected<int>>);

class TestOutcome : public QObject
{
    Q_OBJECT

private slots:
    void successAndFailureSayWhichTheyAre();
};

void TestOutcome::successAndFailureSayWhichTheyAre()
{
    QVERIFY(Outcome::success().ok());

    const Outcome failed = Error{Problem::FileUnwritable, QStringLiteral("C:\\DuzIdUzu9\\x.txt"), QStringLiteral("why")};
    QVERIFY(!failed.ok());
    QCOMPARE(failed.error().what, Problem::FileUnwritable);
    QCOMPARE(failed.error().path, QStringLiteral("C:\\DuzIdUzu9\\x.txt"));
    QCOMPARE(failed.error().detail, QStringLiteral("why"));
}

QTEST_GUILESS_MAIN(TestOutcome)
#include "tst_outcome.moc"
