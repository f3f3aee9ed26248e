// Which language's texts the program loads for a language asked for, and what numbers look like then.
#include "base/Translations.h"

#include <QCoreApplication>
#include <QtTest>

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void languageChosen_data();
    void languageChosen();
    void numbersFollowTheLanguage();
};

void TestTranslations::languageChosen_data()
{
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("loaded");
    QTest::addColumn<QString>("text");
    QTest::newRow("German") << "de"
                            << "de"
                            << "Senden";
    QTest::newRow("Austrian German takes German") << "de_AT"
                                                  << "de"
                                                  << "Senden";
    QTest::newRow("Brazilian Portuguese") << "pt_BR"
                                          << "pt_BR"
                                          << "Enviar";
    QTest::newRow("Portugal's Portuguese has no texts of its own") << "pt_PT"
                                                                   << ""
                                                                   << "Send";
    QTest::newRow("Chinese with its script") << "zh_Hans_CN"
                                             << "zh_CN" << QString::fromUtf8("发送");
    QTest::newRow("English") << "en"
                             << ""
                             << "Send";
    QTest::newRow("British English") << "en_GB"
                                     << ""
                                     << "Send";
    QTest::newRow("a language without texts") << "sw"
                                              << ""
                                              << "Send";
}

void TestTranslations::languageChosen()
{
    QFETCH(QString, asked);
    QFETCH(QString, loaded);
    QFETCH(QString, text);
    {
        const Translations translations(asked);
        QCOMPARE(translations.language(), loaded);
        QCOMPARE(QCoreApplication::translate("MainPage", "Send"), text);
    }
    // Gone with the object: the code's own texts again.
    QCOMPARE(QCoreApplication::translate("MainPage", "Send"), QStringLiteral("Send"));
}

void TestTranslations::numbersFollowTheLanguage()
{
    QCOMPARE(Translations::numberLocale().toString(1234.5, 'f', 1), QStringLiteral("1234.5"));
    {
        const Translations german(QStringLiteral("de"));
        QCOMPARE(Translations::numberLocale().toString(1234.5, 'f', 1), QStringLiteral("1234,5"));
    }
    {
        const Translations chinese(QStringLiteral("zh_CN"));
        QCOMPARE(Translations::numberLocale().toString(1234.5, 'f', 1), QStringLiteral("1234.5"));
    }
    QCOMPARE(Translations::numberLocale().toString(1234.5, 'f', 1), QStringLiteral("1234.5"));
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
