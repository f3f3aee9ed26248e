// farolin-cli path: a program's toolpath in numbers and as a picture, from a local file or from the server, with the
// exit statuses of the other verbs.

#include "cli/CliApplication.h"
#include "cli/CliOutput.h"
#include "support/FakeServer.h"
#include "support/ShortTimings.h"
#include "support/TestSettingsFolder.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>
#include <QXmlStreamReader>

namespace {

struct CliResult {
    ExitStatus status;
    QString out;
    QString err;
};

CliResult Run(const QStringList& arguments)
{
    CliResult result;
    QTextStream out(&result.out);
    QTextStream err(&result.err);
    CliOutput output(out, err, false);
    result.status = RunCli(QStringList{QStringLiteral("farolin-cli")} + arguments, output, ShortTimings());
    return result;
}

// A 20 x 10 mm outline cut 2 mm deep from 5 mm above, then one hole drilled at its middle from R 1 to Z -2.
const QByteArray kMill = "%\nO0001\nG21 G90 G17\nG0 X0 Y0 Z5\nG1 Z-2 F100\nX20\nY10\nX0\nY0\nG0 Z5\n"
                         "G81 X10 Y5 Z-2 R1 F50\nG80\nM30\n%\n";
const QByteArray kLathe = "%\nO0002\nG18 G7 G21\nG0 X40 Z2\nG1 Z-30 F0.2\nX60\nG0 X100 Z50\nM30\n%\n";
const QByteArray kSkipping = "G0 X0 Y0 Z1\n#100=5\nG1 X10 F100\nM98 P1000\nG1 Y10\n";

// An ASCII text as an editor may save it: UTF-16 after its byte-order mark.
QByteArray Utf16(const QByteArray& ascii, bool bigEndian)
{
    QByteArray bytes = bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    for (const char c : ascii)
        bytes += bigEndian ? QByteArray(1, '\0') + c : c + QByteArray(1, '\0');
    return bytes;
}

// A language in which every text reads "[Context|source]": what the run shows through it was translated, and in the
// context it was marked in for lupdate.
class BracketTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char* = nullptr, int = -1) const override
    {
        return u'[' + QLatin1String(context) + u'|' + QString::fromUtf8(sourceText) + u']';
    }
    bool isEmpty() const override { return false; }
};

} // namespace

Q_DECLARE_METATYPE(ExitStatus)

class TestCliPath : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { TestSettingsFolder::clear(); }
    void jsonOfALocalFile_data();
    void jsonOfALocalFile();
    void skippedLinesAreListed();
    void translatedForPeopleButNotForScripts();
    void svgAndPng();
    void programOnTheServer();
    void badUse_data();
    void badUse();

private:
    QString write(const QString& name, const QByteArray& bytes);
    QTemporaryDir m_dir;
};

void TestCliPath::init()
{
    QVERIFY(m_dir.isValid());
}

QString TestCliPath::write(const QString& name, const QByteArray& bytes)
{
    QFile file(m_dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qWarning("cannot write %s", qPrintable(file.fileName()));
    return file.fileName();
}

void TestCliPath::jsonOfALocalFile_data()
{
    QTest::addColumn<QByteArray>("program");
    QTest::addColumn<QList<double>>("extents");
    QTest::addColumn<double>("feed");
    QTest::addColumn<bool>("lathe");
    QTest::addColumn<bool>("cutShort");
    // Feed: the plunge from Z5 to Z-2 is 7 mm, the outline 60 mm, the hole from R1 to Z-2 3 mm. Extents: X 0..20,
    // Y 0..10, Z -2..5.
    QTest::newRow("mill") << kMill << QList<double>{0, 20, 0, 10, -2, 5} << 70.0 << false << false;
    // A lathe's X is a radius: diameters 40, 60 and 100 are 20, 30 and 50. Feed: Z2 to Z-30 is 32 mm, then X from
    // radius 20 to 30 is 10 mm.
    QTest::newRow("lathe") << kLathe << QList<double>{20, 50, 0, 0, -30, 50} << 42.0 << true << false;
    // Without a program end the text looks cut short.
    QTest::newRow("no end") << QByteArray("G0 X0 Y0 Z0\nG1 X10 Y0 Z0 F100\n") << QList<double>{0, 10, 0, 0, 0, 0}
                            << 10.0 << false << true;
    // The mill program behind a byte-order mark reads the same, its opening "%" included.
    QTest::newRow("UTF-8 mark") << "\xEF\xBB\xBF" + kMill << QList<double>{0, 20, 0, 10, -2, 5} << 70.0 << false
                                << false;
    QTest::newRow("UTF-16 LE") << Utf16(kMill, false) << QList<double>{0, 20, 0, 10, -2, 5} << 70.0 << false << false;
    QTest::newRow("UTF-16 BE") << Utf16(kMill, true) << QList<double>{0, 20, 0, 10, -2, 5} << 70.0 << false << false;
}

void TestCliPath::jsonOfALocalFile()
{
    QFETCH(QByteArray, program);
    QFETCH(QList<double>, extents);
    QFETCH(double, feed);
    QFETCH(bool, lathe);
    QFETCH(bool, cutShort);

    const CliResult result = Run({QStringLiteral("--json"), QStringLiteral("path"), QStringLiteral("--file"),
                                  write(QStringLiteral("P.NC"), program)});
    QCOMPARE(result.status, ExitStatus::Done);
    QVERIFY2(result.err.isEmpty(), qPrintable(result.err));
    const QJsonDocument document = QJsonDocument::fromJson(result.out.toUtf8());
    QVERIFY(document.isObject());
    const QJsonObject summary = document.object();
    for (const char* key : {"extents", "feed_mm", "rapid_mm", "estimated_s", "lathe", "cut_short", "skipped"})
        QVERIFY2(summary.contains(QLatin1String(key)), key);
    const QJsonObject box = summary.value(QLatin1String("extents")).toObject();
    QList<double> found;
    for (const char* axis : {"x", "y", "z"}) {
        const QJsonArray range = box.value(QLatin1String(axis)).toArray();
        QCOMPARE(range.size(), 2);
        found << range.at(0).toDouble() << range.at(1).toDouble();
    }
    for (int i = 0; i < extents.size(); ++i)
        QVERIFY2(qAbs(found.at(i) - extents.at(i)) < 1e-3, qPrintable(result.out));
    QVERIFY2(qAbs(summary.value(QLatin1String("feed_mm")).toDouble() - feed) < 1e-3, qPrintable(result.out));
    QVERIFY(summary.value(QLatin1String("estimated_s")).toDouble() > 0);
    QCOMPARE(summary.value(QLatin1String("lathe")).toBool(), lathe);
    QCOMPARE(summary.value(QLatin1String("cut_short")).toBool(), cutShort);
    QVERIFY(summary.value(QLatin1String("skipped")).toArray().isEmpty());
    // The tools share the feed out between them.
    const QJsonArray tools = summary.value(QLatin1String("tools")).toArray();
    QVERIFY2(!tools.isEmpty(), qPrintable(result.out));
    double toolFeed = 0;
    for (const QJsonValue& tool : tools) {
        QVERIFY(tool.toObject().value(QLatin1String("tool")).isDouble());
        QVERIFY(tool.toObject().value(QLatin1String("extents")).isObject());
        toolFeed += tool.toObject().value(QLatin1String("feed_mm")).toDouble();
    }
    QVERIFY2(qAbs(toolFeed - feed) < 1e-3, qPrintable(result.out));
}

void TestCliPath::skippedLinesAreListed()
{
    const QString file = write(QStringLiteral("SKIP.NC"), kSkipping);
    // Skipped lines are no failure: the run is done, and each is named with its line in the text and the JSON.
    const CliResult text = Run({QStringLiteral("path"), QStringLiteral("--file"), file});
    QCOMPARE(text.status, ExitStatus::Done);
    QVERIFY2(text.out.contains(QLatin1String("line 2: #100=5")), qPrintable(text.out));
    QVERIFY2(text.out.contains(QLatin1String("line 4: M98 P1000")), qPrintable(text.out));

    const CliResult json = Run({QStringLiteral("--json"), QStringLiteral("path"), QStringLiteral("--file"), file});
    QCOMPARE(json.status, ExitStatus::Done);
    const QJsonArray skipped =
        QJsonDocument::fromJson(json.out.toUtf8()).object().value(QLatin1String("skipped")).toArray();
    QCOMPARE(skipped.size(), 2);
    QCOMPARE(skipped.at(0).toObject().value(QLatin1String("line")).toInt(), 2);
    QCOMPARE(skipped.at(0).toObject().value(QLatin1String("text")).toString(), QStringLiteral("#100=5"));
    QCOMPARE(skipped.at(1).toObject().value(QLatin1String("line")).toInt(), 4);
}

void TestCliPath::translatedForPeopleButNotForScripts()
{
    // A line skipped for a macro, and cutter compensation, which the reader notes.
    const QString file = write(QStringLiteral("NOTE.NC"), "G0 X0 Y0 Z1\n#100=5\nG41 D1 G1 X10 F100\nM30\n");
    BracketTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const auto removeTranslator = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });

    const CliResult text = Run({QStringLiteral("path"), QStringLiteral("--file"), file});
    QCOMPARE(text.status, ExitStatus::Done);
    const QStringList lines = text.out.split(u'\n');
    // The reader keeps the reason in English; the line shows it translated, inside the translated sentence.
    QVERIFY2(lines.contains(QLatin1String("  [PathCommand|line 2: #100=5 ([SkippedLine|macro statement])]")),
             qPrintable(text.out));
    QVERIFY2(lines.contains(QLatin1String("[PathCommand|Skipped 1 lines:]")), qPrintable(text.out));
    QVERIFY2(lines.first().startsWith(QLatin1String("[PathCommand|Mill program")), qPrintable(text.out));

    // Scripts read the same words in English whatever language the run speaks.
    const CliResult json = Run({QStringLiteral("--json"), QStringLiteral("path"), QStringLiteral("--file"), file});
    QCOMPARE(json.status, ExitStatus::Done);
    const QJsonObject summary = QJsonDocument::fromJson(json.out.toUtf8()).object();
    const QJsonArray skipped = summary.value(QLatin1String("skipped")).toArray();
    QCOMPARE(skipped.at(0).toObject().value(QLatin1String("reason")).toString(), QStringLiteral("macro statement"));
    const QJsonArray notes = summary.value(QLatin1String("notes")).toArray();
    QCOMPARE(notes.at(0).toObject().value(QLatin1String("note")).toString(),
             QStringLiteral("Cutter compensation (G41/G42): the programmed path is drawn, not the tool's centre."));
}

void TestCliPath::svgAndPng()
{
    const QString program = write(QStringLiteral("P.NC"), kMill);
    const QString svg = m_dir.filePath(QStringLiteral("p.svg"));
    QCOMPARE(Run({QStringLiteral("path"), QStringLiteral("--file"), program, QStringLiteral("--svg"), svg,
                  QStringLiteral("--view"), QStringLiteral("iso")})
                 .status,
             ExitStatus::Done);
    QFile file(svg);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Parsed back: well-formed, an svg element at the root, and drawing in it.
    QXmlStreamReader xml(&file);
    QStringList elements;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement)
            elements << xml.name().toString();
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(!elements.isEmpty());
    QCOMPARE(elements.first(), QStringLiteral("svg"));
    QVERIFY(elements.contains(QLatin1String("path")) || elements.contains(QLatin1String("polyline")));

    const QString png = m_dir.filePath(QStringLiteral("p.png"));
    QCOMPARE(Run({QStringLiteral("path"), QStringLiteral("--file"), program, QStringLiteral("--png"), png}).status,
             ExitStatus::Done);
    const QImage image(png);
    QVERIFY(!image.isNull());
    // Something is drawn on the page: not every pixel is the background's.
    const QRgb background = image.pixel(0, 0);
    bool drawn = false;
    for (int y = 0; y < image.height() && !drawn; y += 2) {
        for (int x = 0; x < image.width() && !drawn; x += 2)
            drawn = image.pixel(x, y) != background;
    }
    QVERIFY(drawn);
}

void TestCliPath::programOnTheServer()
{
    FakeServer server;
    const QByteArray machines = CrLf("[Brevant]\nStatus=Ready\nMode=1\nMachineCount=1\nMachine0=MILL1\n"
                                     "CurrentMachine=MILL1\n");
    const QByteArray view = "[Brevant]\r\nC:\\\\NC\\\\O0001.NC\r\n" + kMill;
    server.setResponder([&](const QString& target) {
        if (target.contains(QLatin1String("command=viewfile")))
            return target.contains(QLatin1String("O0001"))
                       ? FakeServer::Reply::Body(view)
                       : FakeServer::Reply::Body(CrLf("[Brevant]\nC:\\\\NC\\\\O0404.NC\nStatus=O0404.NC "
                                                      "not found\nMode=1\n"));
        return FakeServer::Reply::Body(machines);
    });
    const QString at = QStringLiteral("127.0.0.1:%1").arg(server.port());
    const CliResult found = Run({QStringLiteral("--server"), at, QStringLiteral("--json"), QStringLiteral("path"),
                                 QStringLiteral("C:\\NC\\O0001.NC")});
    QCOMPARE(found.status, ExitStatus::Done);
    const QJsonObject summary = QJsonDocument::fromJson(found.out.toUtf8()).object();
    QCOMPARE(summary.value(QLatin1String("extents")).toObject().value(QLatin1String("x")).toArray(),
             (QJsonArray{0, 20}));

    // A file the server refuses draws nothing and prints nothing.
    const CliResult refused =
        Run({QStringLiteral("--server"), at, QStringLiteral("path"), QStringLiteral("C:\\NC\\O0404.NC")});
    QCOMPARE(refused.status, ExitStatus::Refused);
    QVERIFY(refused.out.isEmpty());
    QVERIFY2(refused.err.startsWith(QLatin1String("farolin-cli: the server refused: O0404.NC not found")),
             qPrintable(refused.err));
}

void TestCliPath::badUse_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<ExitStatus>("status");
    QTest::addColumn<QString>("message");
    QTest::newRow("no file there") << QStringList{"path", "--file", "/nonexistent/P.NC"} << ExitStatus::Refused
                                   << "farolin-cli: cannot read /nonexistent/P.NC";
    QTest::newRow("unknown view") << QStringList{"path", "--file", "P.NC", "--view", "under"} << ExitStatus::Usage
                                  << "farolin-cli: --view is top, front, side or iso";
    QTest::newRow("two pictures") << QStringList{"path", "--file", "P.NC", "--svg", "a.svg", "--png", "a.png"}
                                  << ExitStatus::Usage << "farolin-cli: give --svg or --png, not both";
    QTest::newRow("neither path nor file")
        << QStringList{"path"} << ExitStatus::Usage << "farolin-cli: path needs PATH";
    QTest::newRow("file option on view") << QStringList{"view", "P.NC", "--file", "P.NC"} << ExitStatus::Usage
                                         << "farolin-cli: --file goes with path only";
}

void TestCliPath::badUse()
{
    QFETCH(QStringList, arguments);
    QFETCH(ExitStatus, status);
    QFETCH(QString, message);
    const CliResult result = Run(arguments);
    QCOMPARE(result.status, status);
    QVERIFY(result.out.isEmpty());
    QVERIFY2(result.err.startsWith(message), qPrintable(result.err));
}

QTEST_GUILESS_MAIN(TestCliPath)
#include "tst_clipath.moc"
