/*
 * Checks TAboutBox, built from a FakeVersionResource and a ProductInfo. It checks the text each
 * label shows under a day-first default locale, and that each showing starts the blur and float
 * animations and slides Layout2 in. It also checks that every way of closing stops those
 * animations, and that a Ctrl-modified release on Label2 reports an error through the
 * application's unhandled-error handler. init rebuilds the resource and info before each test
 * function, each test function builds its own box, and cleanup destroys it and requires that no
 * top-level widget remain.
 */
#include "app/AboutBox.h"
#include "app/FarolinApplication.h"
#include "support/FakeVersionResource.h"

#include <QGraphicsBlurEffect>
#include <QLabel>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QSequentialAnimationGroup>
#include <QtTest>

#include <memory>

namespace {

// Shorter timings, passed as the box's third constructor argument, so the QTRY waits in the
// animation tests see the turn, blur and slide progress quickly.
Timings QuickAnimations()
{
    Timings timings;
    timings.aboutTurnMs = 300;
    timings.aboutBlurMs = 100;
    timings.aboutSlideMs = 150;
    return timings;
}

} // namespace

class TestAboutBox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void texts_underDayFirstLocale_data();
    void texts_underDayFirstLocale();
    void showing_startsEffectsAndSlidesLinesInEveryTime();
    void closing_stopsEffectsHowever_data();
    void closing_stopsEffectsHowever();
    void makerLine_raisesTestErrorOnlyWithCtrl_data();
    void makerLine_raisesTestErrorOnlyWithCtrl();

private:
    void showBox();
    void verifyEffectsRunning(bool running);

    // Version data the box reads; init refills it, and texts_underDayFirstLocale may replace or
    // reset it per row.
    FakeVersionResource m_resource;
    ProductInfo m_info;
    std::unique_ptr<TAboutBox> m_box;
    // Messages gathered by the handler installed in initTestCase, cleared in init so each test
    // function sees only its own.
    QStringList m_unhandledErrors;
};

void TestAboutBox::initTestCase()
{
    // Day first: 05/29/2018 read through this locale would be no date at all.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The cast needs qApp to be a FarolinApplication, which main creates; the lambda captures
    // this, and the test object lives for the whole qExec run.
    static_cast<FarolinApplication*>(qApp)->setUnhandledErrorHandler(
        [this](const QString& message) { m_unhandledErrors << message; });
}

void TestAboutBox::cleanupTestCase()
{
    // Puts the default locale back to C once every test function has run.
    QLocale::setDefault(QLocale::c());
}

void TestAboutBox::init()
{
    // Default resource with both keys; texts_underDayFirstLocale overrides it or resets it per
    // row.
    m_resource.resource = ResourceWith({{QStringLiteral("FileDescription"), QStringLiteral("Farolin Remote")},
                                        {QStringLiteral("FileVersion"), QStringLiteral("1.0.0.12")}});
    m_info = ProductInfo();
    m_info.ProductWebAddress = QStringLiteral("https://farolin.example/about");
    m_unhandledErrors.clear();
}

void TestAboutBox::cleanup()
{
    // Destroying the box before the check lets the top-level list be empty; a box left alive would
    // fail it.
    m_box.reset();
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestAboutBox::showBox()
{
    m_box->show();
    // Waiting for exposure means show handling has run before labels or animation states are read.
    QVERIFY(QTest::qWaitForWindowExposed(m_box.get()));
}

void TestAboutBox::verifyEffectsRunning(bool running)
{
    // Both float animations must share one state, Running or Stopped, and the blur effect's
    // enabled flag must match it.
    const QAbstractAnimation::State expected = running ? QAbstractAnimation::Running : QAbstractAnimation::Stopped;
    QCOMPARE(m_box->GaussianBlurEffect1->isEnabled(), running);
    QCOMPARE(m_box->FloatAnimation1->state(), expected);
    QCOMPARE(m_box->FloatAnimation2->state(), expected);
}

void TestAboutBox::texts_underDayFirstLocale_data()
{
    QTest::addColumn<bool>("hasResource");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("fileVersion");
    QTest::addColumn<QString>("webAddress");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("versionLine");
    QTest::addColumn<QString>("webLine");
    const QString web = QStringLiteral("https://farolin.example/about");
    QTest::newRow("full resource") << true << "Farolin Remote"
                                   << "1.0.0.12" << web << "Farolin Remote"
                                   << "Ver.  1.0.0.12" << web;
    // With no resource the title falls back to "Farolin" and the version line is "Ver.  " with
    // nothing after it; an empty description falls back the same way, and an empty web address
    // gives kMakerWebAddress.
    QTest::newRow("no resource") << false << ""
                                 << "" << web << "Farolin"
                                 << "Ver.  " << web;
    QTest::newRow("empty description and address") << true << ""
                                                   << "2.5"
                                                   << ""
                                                   << "Farolin"
                                                   << "Ver.  2.5" << kMakerWebAddress;
}

void TestAboutBox::texts_underDayFirstLocale()
{
    QFETCH(bool, hasResource);
    QFETCH(QString, description);
    QFETCH(QString, fileVersion);
    QFETCH(QString, webAddress);
    // A row without a resource resets it, so the box sees no version data at all rather than empty
    // values.
    if (hasResource)
        m_resource.resource = ResourceWith(
            {{QStringLiteral("FileDescription"), description}, {QStringLiteral("FileVersion"), fileVersion}});
    else
        m_resource.resource.reset();
    m_info.ProductWebAddress = webAddress;

    m_box = std::make_unique<TAboutBox>(m_info, m_resource);
    showBox();

    QTEST(m_box->Label1->text(), "title");
    QVERIFY(!m_box->Label2->text().isEmpty());
    QVERIFY2(m_box->Label3->text().endsWith(QStringLiteral(" 2018")), qPrintable(m_box->Label3->text()));
    QTEST(m_box->Label4->text(), "versionLine");
    QTEST(m_box->Label6->text(), "webLine");
    // Label7 keeps the month-first text exactly, so the German default does not reformat it.
    QCOMPARE(m_box->Label7->text(), QStringLiteral("05/29/2018"));
    QCOMPARE(m_box->windowTitle(), QStringLiteral("About"));
    QCOMPARE(m_box->size(), QSize(305, 273));
    QCOMPARE(m_box->CloseButton->text(), QStringLiteral("Close"));
}

void TestAboutBox::showing_startsEffectsAndSlidesLinesInEveryTime()
{
    // Before any show, Layout2 sits at y 280 and nothing runs.
    m_box = std::make_unique<TAboutBox>(m_info, m_resource, QuickAnimations());
    QCOMPARE(m_box->Layout2->y(), 280);
    verifyEffectsRunning(false);

    // Two rounds check that showing again after a close starts from the same place, at y 280, and
    // runs everything again.
    for (int showing = 1; showing <= 2; ++showing) {
        m_box->show();
        // These hold before the window is exposed, so the effects start and the layout is reset
        // during show itself.
        QCOMPARE(m_box->Layout2->y(), 280);
        verifyEffectsRunning(true);
        QVERIFY(QTest::qWaitForWindowExposed(m_box.get()));
        QTRY_COMPARE(m_box->Layout2->y(), 50);
        // Each value is sampled and then awaited until it differs, which proves the turn animation
        // advances; the blur radius is treated the same way and must stay between 0 and 3.
        const qreal angle = m_box->ImageControl1->property("RotationAngle").toReal();
        QTRY_VERIFY(m_box->ImageControl1->property("RotationAngle").toReal() != angle);
        const qreal blur = m_box->GaussianBlurEffect1->blurRadius();
        QTRY_VERIFY(m_box->GaussianBlurEffect1->blurRadius() != blur);
        QVERIFY(m_box->GaussianBlurEffect1->blurRadius() >= 0 && m_box->GaussianBlurEffect1->blurRadius() <= 3);

        // A Close click hides the box and stops the effects at once, with no waiting.
        m_box->CloseButton->click();
        QVERIFY(!m_box->isVisible());
        verifyEffectsRunning(false);
    }
}

void TestAboutBox::closing_stopsEffectsHowever_data()
{
    // "how" selects the closing path: 0 is the Close button, 1 is close() and 2 is the Escape key.
    QTest::addColumn<int>("how");
    QTest::newRow("Close button") << 0;
    QTest::newRow("window closed") << 1;
    QTest::newRow("Escape") << 2;
}

void TestAboutBox::closing_stopsEffectsHowever()
{
    QFETCH(int, how);
    m_box = std::make_unique<TAboutBox>(m_info, m_resource, QuickAnimations());
    showBox();
    verifyEffectsRunning(true);

    if (how == 0)
        m_box->CloseButton->click();
    else if (how == 1)
        m_box->close();
    else
        QTest::keyClick(m_box.get(), Qt::Key_Escape);

    QTRY_VERIFY(!m_box->isVisible());
    verifyEffectsRunning(false);
    // FloatAnimation3 is not covered by verifyEffectsRunning, so it is checked on its own here.
    QCOMPARE(m_box->FloatAnimation3->state(), QAbstractAnimation::Stopped);
}

void TestAboutBox::makerLine_raisesTestErrorOnlyWithCtrl_data()
{
    // Only rows whose modifiers include Ctrl expect the one message; Shift alone, Alt or no
    // modifier expect none.
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QStringList>("errors");
    const QStringList testError{QStringLiteral("Test Rxception Raised")};
    QTest::newRow("Ctrl") << Qt::KeyboardModifiers(Qt::ControlModifier) << testError;
    QTest::newRow("Ctrl and Shift") << (Qt::ControlModifier | Qt::ShiftModifier) << testError;
    QTest::newRow("Shift") << Qt::KeyboardModifiers(Qt::ShiftModifier) << QStringList();
    QTest::newRow("Alt") << Qt::KeyboardModifiers(Qt::AltModifier) << QStringList();
    QTest::newRow("no key") << Qt::KeyboardModifiers() << QStringList();
}

void TestAboutBox::makerLine_raisesTestErrorOnlyWithCtrl()
{
    QFETCH(Qt::KeyboardModifiers, modifiers);
    m_box = std::make_unique<TAboutBox>(m_info, m_resource);
    showBox();

    // Only a release is sent, with no press; the box must stay visible afterwards.
    QTest::mouseRelease(m_box->Label2, Qt::LeftButton, modifiers);

    // QTEST compares the whole list, so a repeated or extra message also fails.
    QTEST(m_unhandledErrors, "errors");
    QVERIFY(m_box->isVisible());
}

int main(int argc, char** argv)
{
    // The test error must reach the application's own unhandled-error handling.
    FarolinApplication app(argc, argv);
    // Created after the application, so the cast of qApp in initTestCase finds it.
    TestAboutBox test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_aboutbox.moc"
