// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TestEnvironment.h"
#include "core/clients/ClientRecordFile.h"
#include "core/export/Protocols.h"
#include "core/files/SettingFiles.h"
#include "core/results/ResultsFile.h"

namespace orvex::test {

// The client register of the tests, as the settings name it by default.
inline const QString RegisterDirectory = Setting::RegisterDir.defaultLine;

// The client the tests work with: Jana Nováková, born on 5 March 1975, a person.
inline ClientRecord sampleClient()
{
    ClientRecord client;
    client.surname = QStringLiteral("Nováková");
    client.firstName = QStringLiteral("Jana");
    client.birthDate = QStringLiteral("05.03.1975");
    client.recordBaseName = QStringLiteral("Nováková Jana 05031975");
    client.exportSubdir = QStringLiteral("Nováková Jana 1975");
    client.exportPrefix = QStringLiteral("FNovJ");
    client.resultsBaseName = QStringLiteral("197503051");
    return client;
}

// Where the register keeps the sample client's record, and where her results file lies.
inline const QString RecordPath = RegisterDirectory + sampleClient().recordBaseName + QStringLiteral(".txt");
inline const QString ResultsPath = ResultsFile::pathFor(sampleClient().resultsBaseName);

// A client record as the protocols take it from the main window's fields.
inline ProtocolClient protocolClientOf(const ClientRecord &record)
{
    return {record.firstName, record.surname,  record.letter, record.birthDay(), record.birthMonth(),
            record.birthYear(), record.address1, record.address2, record.note1,    record.note2,
            record.phone,       record.email};
}

// Writes the sample client's record into the register; no results file yet.
inline void registerSampleClient(TestEnvironment &env)
{
    env.put(RecordPath, {});
    if (!writeClientRecord(env.files(), RecordPath, sampleClient()).ok())
        qFatal("the client record cannot be written");
}

} // namespace orvex::test
