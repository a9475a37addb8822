// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

// hebrewverbs-report, run as a user runs it: the report on standard output,
// the loader's log lines on standard error.
#include "asnobody.h"
#include "engine.h"
#include "testsupport.h"

#include <QProcess>
#include <QScopeGuard>
#include <QTest>
#include <QThread>

#include <sys/resource.h>

namespace {

struct ReportRun
{
    int exitCode = -1;
    QByteArray output;
    QStringList log;
};

// Runs the tool in the working directory, with the loader's debug lines shown,
// and with at most addressSpace bytes of address space if that is not 0.
ReportRun runReport(const QString &workingDir, const QStringList &arguments = {},
                    const QString &outputFile = QString(), rlim_t addressSpace = 0)
{
    QProcess process;
    if (addressSpace != 0) {
        process.setChildProcessModifier([addressSpace] {
            const rlimit limit{addressSpace, addressSpace};
            ::setrlimit(RLIMIT_AS, &limit);
        });
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("default.debug=true"));
    environment.remove(QStringLiteral("QT_MESSAGE_PATTERN"));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(workingDir);
    if (!outputFile.isEmpty())
        process.setStandardOutputFile(outputFile);
    process.start(besideTestProgram(QStringLiteral(REPORT_TOOL)), arguments);
    ReportRun run;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.output = process.readAllStandardOutput();
    run.log = QString::fromUtf8(process.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
    return run;
}

} // namespace

class tst_ReportTool : public QObject
{
    Q_OBJECT

private slots:
    void printsTheReport_data();
    void printsTheReport();
    void printsInfinitiveAndImperatives();
    void refusesArguments();
    void failsWhenTheReportCannotBeWritten();
    void failsWhenTheFolderCannotBeRead();
    void reportsBesideLargeStrayFiles();
};

void tst_ReportTool::printsTheReport_data()
{
    QTest::addColumn<QString>("content"); // "samples", "missing" or "empty"
    QTest::addColumn<QString>("expectedFile");
    QTest::newRow("two sample verbs") << "samples"
                                      << "samples-report.txt";
    QTest::newRow("missing folder") << "missing" << QString();
    QTest::newRow("empty folder") << "empty" << QString();
}

void tst_ReportTool::printsTheReport()
{
    QFETCH(QString, content);
    QFETCH(QString, expectedFile);
    VerbFolder folder;
    REQUIRE_RELATIVE_VERB_FOLDER(folder);
    if (content == u"samples")
        folder.addSamples();
    if (content == u"empty")
        folder.create();
    const QByteArray expected =
        expectedFile.isEmpty() ? QByteArray() : readFile(QStringLiteral(TEST_DATA_DIR "/") + expectedFile);
    QStringList expectedLog;
    if (content == u"samples")
        expectedLog = QStringList{QStringLiteral("Loaded verb: \"אבד\" from \"ABD.json\""),
                                  QStringLiteral("Loaded verb: \"אבחן\" from \"ABHN.json\"")};
    if (content == u"missing")
        expectedLog = QStringList{QStringLiteral("Folder does not exist: \"%1\"").arg(verbFolderPath)};

    const ReportRun run = runReport(QDir::currentPath());

    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.output, expected);
    // The same text the library function gives in this process, byte for byte.
    QCOMPARE(run.output, HebrewLevel1(QString()).toUtf8());
    QCOMPARE(run.log, expectedLog);
}

void tst_ReportTool::printsInfinitiveAndImperatives()
{
    // A verb of the library: the future of its pi'el also holds the
    // infinitive and the imperatives, printed in key order after the ten
    // persons; the pu'al has neither.
    VerbFolder folder;
    REQUIRE_RELATIVE_VERB_FOLDER(folder);
    folder.add("ABHN.json", readFile(QStringLiteral(LEXICON_DIR "/verbs/ABHN.json")));

    const ReportRun run = runReport(QDir::currentPath());

    QCOMPARE(run.exitCode, 0);
    const QString report = QString::fromUtf8(run.output);
    // The pu'al's block comes first, by name; its future ends with the persons.
    QVERIFY2(report.contains(QStringLiteral("  הן: תאובחנה\n\nבניין: פיעל\n")), qPrintable(report));
    QVERIFY2(report.endsWith(QStringLiteral("  הן: תאבחנה\n"
                                            "  ציווי את: אבחני\n"
                                            "  ציווי אתה: אבחן\n"
                                            "  ציווי אתם: אבחנו\n"
                                            "  ציווי אתן: אבחנה\n"
                                            "  שם הפועל: לאבחן\n"
                                            "\n")),
             qPrintable(report));
    QCOMPARE(report.count(QStringLiteral("שם הפועל")), 1);
    QCOMPARE(run.output, HebrewLevel1(QString()).toUtf8());
}

void tst_ReportTool::refusesArguments()
{
    VerbFolder folder;
    REQUIRE_RELATIVE_VERB_FOLDER(folder);
    folder.addSamples();

    const ReportRun run = runReport(QDir::currentPath(), {QStringLiteral("--help")});

    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.output.isEmpty());
    QVERIFY(!run.log.join(u'\n').contains(QStringLiteral("Loaded verb:")));
}

void tst_ReportTool::failsWhenTheReportCannotBeWritten()
{
    if (!QFile::exists(QStringLiteral("/dev/full")))
        QSKIP("needs /dev/full");
    VerbFolder folder;
    REQUIRE_RELATIVE_VERB_FOLDER(folder);
    folder.addSamples();

    const ReportRun run = runReport(QDir::currentPath(), {}, QStringLiteral("/dev/full"));

    QCOMPARE(run.exitCode, 1);
    QVERIFY(!run.log.isEmpty());
    QVERIFY2(run.log.last().startsWith(QStringLiteral("hebrewverbs-report: cannot write the report")),
             qPrintable(run.log.join(u'\n')));
}

// Unlike a missing or an empty library, one that is there but cannot be read
// must not pass for a finished report.
void tst_ReportTool::failsWhenTheFolderCannotBeRead()
{
    RUN_AS_NOBODY(QStringLiteral(REPORT_TOOL));
    VerbFolder folder;
    REQUIRE_RELATIVE_VERB_FOLDER(folder);
    folder.addSamples();
    QVERIFY(QFile::setPermissions(folder.path, QFile::WriteOwner | QFile::ExeOwner));
    const auto unlock = qScopeGuard([&folder] {
        QFile::setPermissions(folder.path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });

    const ReportRun run = runReport(QDir::currentPath());

    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.output, QByteArray());
    QCOMPARE(run.log, QStringList{QStringLiteral("Cannot read folder: \"%1\"").arg(verbFolderPath)});
}

// Stray files just under the size bound, one at the head of each batch of
// files that the loader's threads take: the load holds one of them at a
// time, so the report comes out whole within an address space that they,
// read at once on every processor, would overrun.
void tst_ReportTool::reportsBesideLargeStrayFiles()
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    QSKIP("the sanitizers' shadow memory does not fit in a limited address space");
#endif
    VerbFolder folder;
    REQUIRE_RELATIVE_VERB_FOLDER(folder);
    folder.addSamples();
    QStringList expectedLog{QStringLiteral("Loaded verb: \"אבד\" from \"ABD.json\""),
                            QStringLiteral("Loaded verb: \"אבחן\" from \"ABHN.json\"")};
    for (int i = 0; i < 240; ++i) {
        const QString name = QStringLiteral("f%1.json").arg(i, 3, 10, QLatin1Char('0'));
        const QString path = QDir(folder.path).filePath(name);
        if (i % 16 != 0) {
            writeFile(path, "{}");
            continue;
        }
        // Sparse: it costs no disk, and reads as NUL bytes.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(qint64(63) << 20));
        expectedLog.append(QStringLiteral("JSON parse error in \"%1/%2\" : \"illegal value\"")
                               .arg(QString::fromUtf8(verbFolderPath), name));
    }

    // Room for the program and for each thread's stack and heap, and for one
    // such file as it is read, but not for one on every thread.
    const rlim_t addressSpace = (rlim_t(1) << 30) + rlim_t(QThread::idealThreadCount()) * (rlim_t(128) << 20);
    const ReportRun run = runReport(QDir::currentPath(), {}, QString(), addressSpace);

    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.output, readFile(QStringLiteral(TEST_DATA_DIR "/samples-report.txt")));
    QCOMPARE(run.log, expectedLog);
}

QTEST_GUILESS_MAIN(tst_ReportTool)
#include "tst_reporttool.moc"
