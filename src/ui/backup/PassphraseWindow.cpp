// SPDX-License-Identifier: GPL-3.0-or-later
#include "PassphraseWindow.h"

#include "core/backup/Passphrase.h"
#include "core/text/Catalogue.h"
#include "core/text/MessageNumbers.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvex {

namespace {

// The text and the bar's filling for each strength.
int strengthText(Passphrase::Strength strength)
{
    // Maps a strength to its catalogue message number; Strong, and any value outside the cases,
    // gets the strong text.
    switch (strength) {
    case Passphrase::Strength::TooShort:
        return Msg::StrengthTooShort;
    case Passphrase::Strength::Weak:
        return Msg::StrengthWeak;
    case Passphrase::Strength::Fair:
        return Msg::StrengthFair;
    case Passphrase::Strength::Strong:
        break;
    }
    return Msg::StrengthStrong;
}

// The bar runs from 0 to Strong's value and takes int(strength), so only Strong fills it.
constexpr int StrengthSteps = int(Passphrase::Strength::Strong);
// The explaining texts wrap at this width, in average characters.
constexpr int TextWidth = 60;

QLabel *wrapped(const QString &text, const char *name, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    // The minimum width is 60 average characters of the label's own font.
    label->setMinimumWidth(label->fontMetrics().averageCharWidth() * TextWidth);
    return label;
}

} // namespace

// Restore builds only the passphrase field; a backup adds the repeat field, the strength line and
// bar, the mismatch note and the no-encryption choice, which stay null for Restore.
PassphraseWindow::PassphraseWindow(Purpose purpose, int language, const QString &archive, QWidget *parent)
    : QDialog(parent)
    , m_purpose(purpose)
    , m_language(language)
    , m_passphrase(new QLineEdit(this))
    , m_confirm(new QPushButton(this))
{
    setObjectName(QStringLiteral("PassphraseWindow"));
    auto *layout = new QVBoxLayout(this);
    auto *fields = new QFormLayout;
    m_passphrase->setObjectName(QStringLiteral("Passphrase"));
    m_passphrase->setEchoMode(QLineEdit::Password);
    // The catalogue captions carry '&' before their access letter; accessible names drop it.
    m_passphrase->setAccessibleName(text(Msg::PassphraseCaption).remove(QLatin1Char('&')));

    if (purpose == Purpose::Restore) {
        // The command's caption ends in "…", which a window title does not keep.
        setWindowTitle(text(Msg::RestoreCommand).remove(QStringLiteral("…")));
        layout->addWidget(wrapped(text(Msg::RestorePassphraseQuestion).arg(archive), "PassphraseQuestion", this));
        fields->addRow(text(Msg::PassphraseCaption), m_passphrase);
        layout->addLayout(fields);
        m_confirm->setText(text(Msg::RestoreNow));
    } else {
        setWindowTitle(text(Msg::BackupWindowTitle));
        m_again = new QLineEdit(this);
        m_again->setObjectName(QStringLiteral("PassphraseAgain"));
        m_again->setEchoMode(QLineEdit::Password);
        m_again->setAccessibleName(text(Msg::PassphraseRepeatCaption).remove(QLatin1Char('&')));
        m_strength = new QLabel(this);
        m_strength->setObjectName(QStringLiteral("PassphraseStrength"));
        m_strengthBar = new QProgressBar(this);
        m_strengthBar->setObjectName(QStringLiteral("StrengthBar"));
        m_strengthBar->setRange(0, StrengthSteps);
        m_strengthBar->setTextVisible(false);
        m_strengthBar->setAccessibleName(text(Msg::NameStrength));
        m_differ = new QLabel(text(Msg::PassphrasesDiffer), this);
        m_differ->setObjectName(QStringLiteral("PassphrasesDiffer"));
        m_unencrypted = new QCheckBox(text(Msg::NoEncryptionChoice), this);
        m_unencrypted->setObjectName(QStringLiteral("NoEncryption"));
        m_unencrypted->setAccessibleName(text(Msg::NoEncryptionChoice).remove(QLatin1Char('&')));

        fields->addRow(text(Msg::PassphraseCaption), m_passphrase);
        fields->addRow(text(Msg::PassphraseRepeatCaption), m_again);
        auto *strength = new QHBoxLayout;
        strength->addWidget(m_strength, 1);
        strength->addWidget(m_strengthBar, 1);
        fields->addRow(strength);
        fields->addRow(m_differ);
        layout->addLayout(fields);
        layout->addWidget(wrapped(text(Msg::PassphraseKeepNote), "PassphraseNote", this));
        layout->addSpacing(fontMetrics().height());
        layout->addWidget(m_unencrypted);
        layout->addWidget(wrapped(text(Msg::NoEncryptionMeaning), "NoEncryptionMeaning", this));
        m_confirm->setText(text(Msg::BackUpNow));
        // Only a backup has the repeat field and the choice, so only it follows them.
        connect(m_again, &QLineEdit::textChanged, this, &PassphraseWindow::followInput);
        connect(m_unencrypted, &QCheckBox::toggled, this, &PassphraseWindow::followInput);
    }
    // The captions lead to their fields, so that their letters reach them from the keyboard.
    for (int row = 0; row < fields->rowCount(); ++row) {
        // Rows added without a caption, such as the strength line and the mismatch note, have no
        // label item, so the null check skips them.
        if (auto *caption = qobject_cast<QLabel *>(fields->itemAt(row, QFormLayout::LabelRole)
                                                       ? fields->itemAt(row, QFormLayout::LabelRole)->widget()
                                                       : nullptr))
            caption->setBuddy(fields->itemAt(row, QFormLayout::FieldRole)->widget());
    }

    m_confirm->setObjectName(QStringLiteral("ConfirmPassphrase"));
    // Enter confirms.
    m_confirm->setDefault(true);
    auto *cancel = new QPushButton(text(Msg::Cancel), this);
    cancel->setObjectName(QStringLiteral("CancelPassphrase"));
    auto *commands = new QHBoxLayout;
    commands->addStretch(1);
    commands->addWidget(m_confirm);
    commands->addWidget(cancel);
    layout->addLayout(commands);

    connect(m_passphrase, &QLineEdit::textChanged, this, &PassphraseWindow::followInput);
    connect(m_confirm, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Sets the first state of the button and the fields before any input.
    followInput();
}

QString PassphraseWindow::text(int index) const
{
    return Catalogue::instance().text(index, m_language);
}

QString PassphraseWindow::passphrase() const
{
    // Without encryption the passphrase is empty, whatever the field holds.
    return unencrypted() ? QString() : m_passphrase->text();
}

bool PassphraseWindow::unencrypted() const
{
    // In Restore there is no check box, so this is false.
    return m_unencrypted && m_unencrypted->isChecked();
}

void PassphraseWindow::followInput()
{
    if (m_purpose == Purpose::Restore) {
        // Restoring only needs some text; strength and repetition are not checked.
        m_confirm->setEnabled(!m_passphrase->text().isEmpty());
        return;
    }
    const Passphrase::Strength strength = Passphrase::strengthOf(m_passphrase->text());
    const QString said = text(strengthText(strength));
    // The too-short text takes the least length in its placeholder.
    m_strength->setText(strength == Passphrase::Strength::TooShort ? said.arg(Passphrase::LeastLength) : said);
    m_strengthBar->setValue(int(strength));
    // The mismatch note appears only once the repeat field has text.
    const bool differ = !m_again->text().isEmpty() && m_again->text() != m_passphrase->text();
    m_differ->setVisible(differ);
    const bool encrypting = !unencrypted();
    for (QWidget *field : {static_cast<QWidget *>(m_passphrase), static_cast<QWidget *>(m_again)})
        field->setEnabled(encrypting);
    // Without encryption the button is always on; with it, the passphrase must not be too short
    // and the repeat must equal it, so a weak passphrase repeated exactly is accepted.
    m_confirm->setEnabled(!encrypting
                          || (strength != Passphrase::Strength::TooShort && m_again->text() == m_passphrase->text()));
}

} // namespace orvex
