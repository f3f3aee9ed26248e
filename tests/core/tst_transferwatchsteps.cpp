// The transfer watch on its own: its timer and ticks, the polls counted against the limit, and the end of a watch told
// once, by a step or by a stop outside one.
#include "session/TransferWatch.h"

#include <QtTest>

namespace {

// A watch with a short interval and a limit of three polls, and what it told.
struct Watch {
    int ticks = 0;
    QList<TransferEnd> ends;
    TransferWatch watch{10, 3, [this] { ++ticks; }, [this](TransferEnd end) { ends.append(end); }};
};

} // namespace

Q_DECLARE_METATYPE(TransferEnd)

class TestTransferWatchSteps : public QObject
{
    Q_OBJECT

private slots:
    void ticksWhileItRuns();
    void pollsCountedAgainstTheLimitFromEachStart();
    void stepDecides_data();
    void stepDecides();
    void stopOutsideAStepEndsUnfinished();
};

void TestTransferWatchSteps::ticksWhileItRuns()
{
    Watch w;
    QVERIFY(!w.watch.running());
    QCOMPARE(w.watch.end(), TransferEnd::Running);
    w.watch.start();
    QVERIFY(w.watch.running());
    QTRY_VERIFY(w.ticks >= 2);
    w.watch.stopTimer();
    QVERIFY(!w.watch.timer().isActive());
}

void TestTransferWatchSteps::pollsCountedAgainstTheLimitFromEachStart()
{
    Watch w;
    // Polls before the first start count too: the first poll of a watch comes before its start.
    for (int poll = 1; poll <= 3; ++poll)
        QVERIFY(w.watch.countPoll());
    QVERIFY(!w.watch.countPoll());
    w.watch.start();
    for (int poll = 1; poll <= 3; ++poll)
        QVERIFY(w.watch.countPoll());
    QVERIFY(!w.watch.countPoll());
}

void TestTransferWatchSteps::stepDecides_data()
{
    QTest::addColumn<TransferEnd>("end");
    QTest::newRow("running") << TransferEnd::Running;
    QTest::newRow("done") << TransferEnd::Done;
    QTest::newRow("cancelled") << TransferEnd::Cancelled;
    QTest::newRow("unfinished") << TransferEnd::Unfinished;
}

void TestTransferWatchSteps::stepDecides()
{
    QFETCH(TransferEnd, end);
    Watch w;
    w.watch.start();
    {
        const TransferWatch::Step step(w.watch);
        QVERIFY(w.watch.inStep());
        // A stop inside the step (the status the step shows unlocks the buttons) leaves the end to the step.
        w.watch.stopTimer();
        w.watch.endUnlessInStep();
        QVERIFY(w.ends.isEmpty());
        w.watch.stepDone(end);
    }
    QVERIFY(!w.watch.inStep());

    const bool goesOn = end == TransferEnd::Running;
    // A running transfer is polled again: the timer runs afresh.
    QCOMPARE(w.watch.timer().isActive(), goesOn);
    QCOMPARE(w.watch.running(), goesOn);
    QCOMPARE(w.watch.end(), end);
    QCOMPARE(w.ends, goesOn ? QList<TransferEnd>{} : QList<TransferEnd>{end});
    // An end is told once a watch.
    w.watch.finish(TransferEnd::Unfinished);
    QCOMPARE(w.ends.size(), 1);
}

void TestTransferWatchSteps::stopOutsideAStepEndsUnfinished()
{
    Watch w;
    // No watch, no end.
    w.watch.endUnlessInStep();
    QVERIFY(w.ends.isEmpty());
    w.watch.start();
    w.watch.stopTimer();
    w.watch.endUnlessInStep();
    QCOMPARE(w.ends, QList<TransferEnd>{TransferEnd::Unfinished});
    QCOMPARE(w.watch.end(), TransferEnd::Unfinished);
    QVERIFY(!w.watch.running());
}

QTEST_GUILESS_MAIN(TestTransferWatchSteps)
#include "tst_transferwatchsteps.moc"
