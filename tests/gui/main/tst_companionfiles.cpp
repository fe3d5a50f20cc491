// SPDX-License-Identifier: GPL-3.0-or-later
// The files the companion programs read, watched through a load, a scan, a change of the output
// list in the analysis window, its transfer, an export and a settings save: which files are written in which order, and what every
// file holds whenever the program waits (the moments another program can read them). Each step is
// compared with the record kept beside this test, so that a change of who writes these files cannot
// change what the companion programs see. ORVEX_RECORD_COMPANION_FILES=1 writes the record anew.
#include "support/ExportWindowFixture.h"
#include "core/files/Settings.h"
#include "ui/analysis/AnalysisWindow.h"
#include "ui/settings/SettingsWindow.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace orvex;
using namespace orvex::test;

namespace {

// Records, in order, every write the file layer is asked for and every change of a file under the
// drive root seen at a write or a wait.
class CompanionWatch final : public WriteFaults
{
public:
    explicit CompanionWatch(TestEnvironment &env)
        : m_env(env)
        , m_seen(state())
    {
        m_env.files().setWriteFaults(this);
        m_env.waits.duringEveryWait([this] { look(); });
    }
    ~CompanionWatch() override
    {
        m_env.files().setWriteFaults(nullptr);
        m_env.waits.duringEveryWait(nullptr);
    }
    CompanionWatch(const CompanionWatch &) = delete;
    CompanionWatch &operator=(const CompanionWatch &) = delete;

    // A replacement starts with its temporary file, a folder with its creation: each is one write.
    int refusal(DiskStep step, const QString &native) override
    {
        if (step == DiskStep::Create || step == DiskStep::MakeDir) {
            look();
            m_trace << QStringLiteral("write ") + QDir(m_env.root()).relativeFilePath(native);
        }
        return 0;
    }

    // What happened since the last call.
    QStringList take()
    {
        look();
        return std::exchange(m_trace, {});
    }

private:
    QMap<QString, QString> state() const
    {
        QMap<QString, QString> files;
        const QMap<QString, QByteArray> all = m_env.snapshot();
        for (auto it = all.cbegin(); it != all.cend(); ++it) {
            // A replacement's temporary file has a new name every time; what it becomes is watched.
            if (QFileInfo(it.key()).fileName().startsWith(QLatin1String(".~orvex-")))
                continue;
            files.insert(it.key(), QString::number(it.value().size()) + QLatin1Char(' ')
                                       + QString::fromLatin1(QCryptographicHash::hash(it.value(), QCryptographicHash::Sha1)
                                                                 .toHex()
                                                                 .left(16)));
        }
        return files;
    }

    void look()
    {
        const QMap<QString, QString> now = state();
        for (auto it = now.cbegin(); it != now.cend(); ++it) {
            if (m_seen.value(it.key()) != it.value())
                m_trace << QStringLiteral("holds ") + it.key() + QLatin1Char(' ') + it.value();
        }
        for (auto it = m_seen.cbegin(); it != m_seen.cend(); ++it) {
            if (!now.contains(it.key()))
                m_trace << QStringLiteral("gone ") + it.key();
        }
        m_seen = now;
    }

    TestEnvironment &m_env;
    QMap<QString, QString> m_seen;
    QStringList m_trace;
};

QString recordPath(const char *step)
{
    return QStringLiteral(ORVEX_COMPANION_RECORDS "/%1.txt").arg(QLatin1String(step));
}

// The step's trace against the record; a recording run writes it instead.
void compareWithRecord(const char *step, const QStringList &trace)
{
    QFile file(recordPath(step));
    if (qEnvironmentVariableIntValue("ORVEX_RECORD_COMPANION_FILES") == 1) {
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(trace.join(QLatin1Char('\n')).toUtf8() + '\n');
        return;
    }
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QStringList recorded = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(trace, recorded);
}

} // namespace

class TestCompanionFiles : public QObject
{
    Q_OBJECT

private slots:
    void everyStepWritesWhatTheCompanionsRead();
};

void TestCompanionFiles::everyStepWritesWhatTheCompanionsRead()
{
    ExportWindowFixture f;
    // Every program file and the summary protocol are written.
    for (const SettingFile &flag : {Setting::ExportZentar, Setting::ExportDrellix, Setting::ProtocolSummary})
        f.env.putFlag(flag.path);
    f.env.put(Setting::Limit.path, QByteArray(1, char(30))); // every list gets findings
    CompanionWatch watch(f.env);

    f.load();
    compareWithRecord("load", watch.take());

    f.env.clock.advanceSeconds(3600);
    f.click("Tlacitko");
    QVERIFY(f.windows().analysisWindow().isVisible());
    compareWithRecord("scan", watch.take());

    AnalysisWindow &analysis = f.windows().analysisWindow();
    f.env.dialogs.answers.enqueue(true); // every finding goes into the new measurement's output list
    QTest::mouseClick(analysis.findChild<GlassButton *>(QStringLiteral("vlozitAllAll")), Qt::LeftButton);
    QVERIFY(OutputList::count(analysis.outputRows()) > 0);
    compareWithRecord("compose", watch.take());

    QTest::mouseClick(analysis.findChild<GlassButton *>(QStringLiteral("Zavrit")), Qt::LeftButton);
    QVERIFY(f.saved());
    compareWithRecord("transfer", watch.take());

    f.click("ExportTl");
    compareWithRecord("export", watch.take());

    f.main().openSettings();
    QTest::mouseClick(f.windows().settingsWindow().findChild<GlassButton *>(QStringLiteral("Uloz")), Qt::LeftButton);
    compareWithRecord("settings", watch.take());
}

QTEST_MAIN(TestCompanionFiles)
#include "tst_companionfiles.moc"
