// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SampleClient.h"
#include "WindowsFixture.h"
#include "core/clients/ClientRecordFile.h"
#include "core/export/ExportNames.h"
#include "core/files/CodePage.h"
#include "core/files/SettingFiles.h"
#include "core/results/ResultsFile.h"
#include "core/text/DateTimeValue.h"
#include "core/text/LocaleFormat.h"
#include "ui/widgets/GlassButton.h"

#include <QCheckBox>
#include <QTest>

namespace orvex::test {

// The main window in English over a client in the register whose one measurement has an output
// list of two entries (none when `outputs` is false).
struct ExportWindowFixture : WindowsFixture
{
    explicit ExportWindowFixture(bool outputs = true)
    {
        const qint32 english = 1;
        env.put(Setting::Language.path, QByteArray(reinterpret_cast<const char *>(&english), 4));
        registerSampleClient(env);

        ResultsRecord record;
        record.makeEmpty(DateTimeValue::fromDateTime(env.clock.now()));
        record.selection(1, 1) = 1;
        if (outputs) {
            const double entries[][3] = {{7.83, 87, 12}, {2500, 90, 10}};
            for (int row = 1; row <= 2; ++row) {
                for (int col = 1; col <= 3; ++col)
                    record.out(1, row, col) = entries[row - 1][col - 1];
            }
            record.out(1, ResultsRecord::OutCountRow, 1) = 2;
        }
        env.put(ResultsPath, {});
        if (!ResultsFile::write(env.files(), ResultsPath, record).ok())
            qFatal("the results file cannot be written");
        start();
    }

    // Loads the client as the record window's save does; the refresh at its end exports.
    void load()
    {
        client.chooseRecord(RecordPath);
        main().loadClient();
    }

    QString tag() const { return ExportNames::dateTag(LocaleFormat::shortDate(env.clock.now().date()), false); }
    QString txtProgram() const { return QStringLiteral("C:\\OrvexTherapy\\Program\\SNovJ") + tag() + ".txt"; }
    QString summary() const
    {
        return QStringLiteral("C:\\OrvexTherapy\\Protocol\\") + QStringLiteral("Nováková Jana 05031975 Scan SUMA.txt");
    }
    QStringList linesOf(const QString &path) const { return CodePage::splitLines(CodePage::decode(env.get(path))); }
    bool saved() const { return control<QCheckBox>("UlozenoOK")->isChecked(); }
    void click(const char *button) { QTest::mouseClick(control<GlassButton>(button), Qt::LeftButton); }
};


} // namespace orvex::test
