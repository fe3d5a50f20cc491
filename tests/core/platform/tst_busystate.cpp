// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/platform/BusyState.h"

#include <QSignalSpy>
#include <QTest>

#include <optional>

using namespace orvex;

class TestBusyState : public QObject
{
    Q_OBJECT

private slots:
    void nestedStretchesEndWithTheOutermost();
};

// A command that waits inside another keeps the program busy until the outer one ends; observers
// hear of the start and the end once.
void TestBusyState::nestedStretchesEndWithTheOutermost()
{
    BusyState state;
    QSignalSpy changes(&state, &BusyState::busyChanged);
    QVERIFY(!state.isBusy());
    {
        const BusyState::Scope outer(state);
        QVERIFY(state.isBusy());
        {
            std::optional<BusyState::Scope> inner(std::in_place, state);
            inner.reset();
        }
        QVERIFY(state.isBusy());
        QCOMPARE(changes.size(), 1);
    }
    QVERIFY(!state.isBusy());
    QCOMPARE(changes.size(), 2);
    QCOMPARE(changes.at(0).at(0).toBool(), true);
    QCOMPARE(changes.at(1).at(0).toBool(), false);
}

QTEST_GUILESS_MAIN(TestBusyState)
#include "tst_busystate.moc"
