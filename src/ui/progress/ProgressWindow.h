// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/analysis/Progress.h"
#include "ui/windows/DesignedWindow.h"

#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QTableWidget;

namespace orvex {

class GlassButton;
class ProgressChartView;

// The current client's progress over the stored measurements: the findings at the limit per band
// and the output list's minutes, and the strength of one frequency with the limit line, each drawn
// against the measurement dates, with a table of the same figures beside them for screen readers.
// The frequency is picked from the shown measurement's output list or findings, or typed. The
// window follows the current client while it is open.
class ProgressWindow : public DesignedWindow
{
    Q_OBJECT

public:
    ProgressWindow(AppContext &context, Look &look, CurrentClient &client, QWidget *parent = nullptr);

    // Shows the window for the current client, following `frequency` when one is given, else the
    // first of the frequencies to pick.
    void open(std::optional<Progress::Frequency> frequency = std::nullopt);

    // The frequency in the picker: its entry or its typed text; tells when it is no frequency.
    void showFrequency();

    std::optional<Progress::Frequency> followed() const { return m_followed; }

private:
    void buildControls();
    void applyTexts();
    void fillChoices();
    void refresh();
    void follow(std::optional<Progress::Frequency> frequency);
    int limit() const;

    QLabel *m_frequencyCaption;
    QComboBox *m_frequency;
    GlassButton *m_show;
    GlassButton *m_close;
    QLabel *m_findingsTitle;
    QLabel *m_minutesTitle;
    QLabel *m_strengthTitle;
    ProgressChartView *m_findingsChart;
    ProgressChartView *m_minutesChart;
    ProgressChartView *m_strengthChart;
    QTableWidget *m_table;

    std::optional<Progress::Frequency> m_followed;
};

} // namespace orvex
