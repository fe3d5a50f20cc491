// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MainWindow.h"
#include "core/clients/ClientLoadProcedure.h"
#include "core/procedures/AppContext.h"
#include "core/scan/ScanProcedure.h"
#include "core/text/CodeTexts.h"
#include "core/text/MessageNumbers.h"
#include "ui/windows/Look.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

namespace orvex {

// What the main window shows while its procedures run: their steps in the step label, their
// notices and trace steps as messages, and what a load learnt and a scan is about to replace.
class MainWindow::ProcedureDisplay final : public ClientLoadObserver, public ScanObserver
{
public:
    explicit ProcedureDisplay(MainWindow &form)
        : m_form(form)
    {
    }

    void step(const QString &name) override { m_form.showStep(name); }
    void notice(const QString &text) override { m_form.showNotice(text); }
    void trace(const QString &text) override { m_form.m_context.dialogs().information(text); }

    void stepDone() override { m_form.hideStep(); }
    void quietStep(const QString &name) override
    {
        m_form.ui.scanStepLabel->setText(CodeTexts::step(name, m_form.m_look.language));
    }
    void problem(const Error &error) override { m_form.report(error); }

    // At start-up a client that is gone is simply not reopened.
    void recordMissing() override
    {
        if (!m_form.m_starting)
            m_form.m_context.dialogs().information(m_form.catalogueText(Msg::RecordMissing));
    }

    void loadStarts() override
    {
        m_form.applySettings();
        m_form.resetClientDisplay();
    }

    void showRecord(const ClientRecord &record) override { m_form.ui.fill(record); }

    void showSensitivity(int position, bool animal) override
    {
        m_form.ui.sensitivityBar->setValue(position);
        m_form.ui.personLabel->setText(m_form.catalogueText(animal ? Msg::AnimalName : Msg::PersonName));
    }

    void showMeasurements() override { m_form.fillResultLists(); }

    void clearDisplay() override
    {
        m_form.ui.measurementHeadingEdit->clear();
        m_form.ui.measurementDateEdit->clear();
        m_form.clearResultLists();
    }

private:
    MainWindow &m_form;
};

} // namespace orvex
