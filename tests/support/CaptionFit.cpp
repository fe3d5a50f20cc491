// SPDX-License-Identifier: GPL-3.0-or-later
#include "CaptionFit.h"

#include "ui/widgets/GlassButton.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTextDocument>

namespace orvex::test {

namespace {

// Large enough that boundingRect never wraps or clips, so it stands for "no width limit".
constexpr int Unbounded = 100000;
constexpr int LineEditMargin = 2; // the line edit's own blank on each side of its text

// The size a text takes on one line per paragraph, or wrapped at `width` when given. A single line
// needs the height of its letters only: the font's blank above and below them may be cut unseen.
QSize textSize(const QFont &font, const QString &text, int flags = 0, int width = Unbounded)
{
    const QFontMetrics metrics(font);
    // The width bounds wrapping only when the flags ask for it; without Qt::TextWordWrap each
    // paragraph stays on one line.
    QSize size = metrics.boundingRect(QRect(0, 0, width, Unbounded), flags, text).size();
    // Less than two line spacings means one line. Its height is then the ink of the letters, so a
    // 14 px caption in a field 13 px high still passes if its letters are only 11 px tall.
    if (size.height() < 2 * metrics.lineSpacing())
        size.setHeight(metrics.tightBoundingRect(text).height());
    return size;
}

// The part of a room in the control that its window really shows: ancestors clip their children.
QSize shownPart(const QWidget *control, const QRect &room)
{
    // The region is in the control's own coordinates. A control hidden by its parents shows
    // nothing, so any non-empty text in it is reported.
    return room.intersected(control->visibleRegion().boundingRect()).size();
}

bool isRule(const QString &line)
{
    // A blank or empty line also counts here, because a count of 0 equals a size of 0.
    return line.trimmed().count(QLatin1Char('_')) == line.trimmed().size();
}

QString report(const QWidget *control, const QString &text, QSize needed, QSize room)
{
    // Each entry reads like: name (class) "text": needs W x H, has W x H.
    return QStringLiteral("%1 (%2) \"%3\": needs %4 x %5, has %6 x %7")
        .arg(control->objectName(), QLatin1String(control->metaObject()->className()), text)
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height());
}

void check(QStringList &cut, const QWidget *control, const QString &text, QSize needed, QSize room)
{
    // Either dimension alone can make a caption count as cut.
    if (needed.width() > room.width() || needed.height() > room.height())
        cut << report(control, text, needed, room);
}

void checkLabel(QStringList &cut, const QLabel *label)
{
    // Picture labels and empty labels have no caption to measure.
    if (label->text().isEmpty() || !label->pixmap().isNull())
        return;
    const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    // Only a wrapping label is bounded in width; otherwise its text needs its full one-line width.
    const int width = label->wordWrap() ? room.width() : Unbounded;
    QSize needed;
    // Rich text is recognised the way QLabel does it for AutoText, so the HTML is measured as laid
    // out, not its tags.
    const bool rich = label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    if (rich) {
        QTextDocument document;
        // With no margin the document's size is the text alone, matching the room that is already
        // taken inside the label's margins.
        document.setDocumentMargin(0);
        document.setDefaultFont(label->font());
        document.setHtml(label->text());
        if (label->wordWrap())
            document.setTextWidth(width);
        needed = document.size().toSize();
    } else {
        needed = textSize(label->font(), label->text(), label->wordWrap() ? Qt::TextWordWrap : 0, width);
    }
    check(cut, label, label->text(), needed, shownPart(label, room));
}

void checkButton(QStringList &cut, const QAbstractButton *button)
{
    const QString text = button->text().trimmed();
    if (text.isEmpty())
        return;
    // GlassButton draws its caption in its own font and rectangle, so the style's contents
    // rectangle would not apply.
    if (const auto *glass = qobject_cast<const GlassButton *>(button)) {
        check(cut, button, text, textSize(glass->captionFont(), text), shownPart(button, glass->captionRect()));
        return;
    }
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox *>(button))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton *>(button))
        contents = QStyle::SE_RadioButtonContents;
    else if (!qobject_cast<const QPushButton *>(button))
        return;
    const QRect room = button->style()->subElementRect(contents, &option, button);
    // TextShowMnemonic keeps an ampersand from adding width. The trimmed text is measured, while
    // the style gets the full text.
    check(cut, button, text, textSize(button->font(), text, Qt::TextShowMnemonic), shownPart(button, room));
}

void checkGroupTitle(QStringList &cut, const QGroupBox *box)
{
    if (box->title().isEmpty())
        return;
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    option.textAlignment = box->alignment();
    const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    // The title may use the box's width less the blank the style keeps before it on either side.
    const QRect room(label.left(), label.top(), box->width() - 2 * label.left(), label.height());
    check(cut, box, box->title(), textSize(box->font(), box->title(), Qt::TextShowMnemonic), shownPart(box, room));
}

// A read-only field that shows a caption is a label in all but its frame.
void checkCaptionField(QStringList &cut, const QLineEdit *field)
{
    if (!field->isReadOnly() || field->text().isEmpty())
        return;
    // The room is the field less its frame, the line edit's fixed blank and any text margins set
    // on it.
    const int frame = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field) : 0;
    const QMargins margins = field->textMargins();
    const QRect room = field->rect().adjusted(frame + LineEditMargin + margins.left(), frame + margins.top(),
                                              -(frame + LineEditMargin + margins.right()), -(frame + margins.bottom()));
    // The width is the text's advance, not its bounding box. The height is still the tight
    // one-line height from textSize.
    const QSize needed(QFontMetrics(field->font()).horizontalAdvance(field->text()), textSize(field->font(), field->text()).height());
    check(cut, field, field->text(), needed, shownPart(field, room));
}

void checkHeader(QStringList &cut, const QHeaderView *header)
{
    if (!header->model())
        return;
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int section = 0; section < header->count(); ++section) {
        // Hidden and zero-size sections show nothing, so their text cannot be cut.
        if (header->isSectionHidden(section) || header->sectionSize(section) == 0)
            continue;
        const QString text = header->model()->headerData(section, header->orientation(), Qt::DisplayRole).toString();
        if (text.isEmpty())
            continue;
        QSize needed = textSize(header->font(), text);
        needed.rwidth() += 2 * margin;
        // The sort arrow takes room only in the section that shows it: its mark size plus one more
        // margin.
        if (header->isSortIndicatorShown() && header->sortIndicatorSection() == section)
            needed.rwidth() += header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header) + margin;
        const bool across = header->orientation() == Qt::Horizontal;
        // The room is the section's extent along the header by the header's full depth. It is not
        // clipped by ancestors, unlike the other checks.
        const QRect room = across ? QRect(header->sectionViewportPosition(section), 0, header->sectionSize(section), header->height())
                                  : QRect(0, header->sectionViewportPosition(section), header->width(), header->sectionSize(section));
        check(cut, header, text, needed, room.size());
    }
}

// A list's lines must fit beside its scroll bar; the band lists begin with their heading. A rule of
// underscores may run on unseen.
void checkList(QStringList &cut, const QListWidget *list)
{
    // The margin counts on both sides of the text. The viewport's width already leaves out the
    // scroll bar.
    const int textMargin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    const int room = list->viewport()->width() - 2 * textMargin;
    for (int row = 0; row < list->count(); ++row) {
        const QString line = list->item(row)->text();
        if (isRule(line))
            continue;
        const int needed = QFontMetrics(list->font()).horizontalAdvance(line);
        if (needed > room) {
            cut << report(list, line, QSize(needed, 0), QSize(room, 0));
            // Only the first line that does not fit is reported, so each list adds at most one
            // entry.
            return;
        }
    }
}

void checkTabs(QStringList &cut, const QTabBar *tabs)
{
    const int blank = tabs->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tabs);
    for (int tab = 0; tab < tabs->count(); ++tab) {
        QSize needed = textSize(tabs->font(), tabs->tabText(tab), Qt::TextShowMnemonic);
        // The style's tab spacing is added once per tab, to the width only.
        needed.rwidth() += blank;
        check(cut, tabs, tabs->tabText(tab), needed, shownPart(tabs, tabs->tabRect(tab)));
    }
}

} // namespace

QStringList cutCaptions(const QWidget &window)
{
    QStringList cut;
    for (const QWidget *control : window.findChildren<QWidget *>()) {
        // Controls in a child top-level window belong to that window and are skipped here; hidden
        // controls are skipped too.
        if (!control->isVisibleTo(&window) || control->window() != &window)
            continue;
        if (const auto *label = qobject_cast<const QLabel *>(control))
            checkLabel(cut, label);
        else if (const auto *button = qobject_cast<const QAbstractButton *>(control))
            checkButton(cut, button);
        else if (const auto *field = qobject_cast<const QLineEdit *>(control))
            checkCaptionField(cut, field);
        else if (const auto *header = qobject_cast<const QHeaderView *>(control))
            checkHeader(cut, header);
        else if (const auto *list = qobject_cast<const QListWidget *>(control))
            checkList(cut, list);
        else if (const auto *tabs = qobject_cast<const QTabBar *>(control))
            checkTabs(cut, tabs);
        // Group boxes are tested outside the chain, so any control that is a QGroupBox has its
        // title checked whatever branch it took above.
        if (const auto *box = qobject_cast<const QGroupBox *>(control))
            checkGroupTitle(cut, box);
    }
    // An empty list means every caption fits.
    return cut;
}

} // namespace orvex::test
