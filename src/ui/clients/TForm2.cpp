/*
 * Sets the window's object name, its 8-point design font, a catalogue title followed by " / Edit",
 * and the design size 413 x 459.
 */
#include "TForm2.h"

#include "core/foundation/Catalogue.h"
#include "core/main/Session.h"
#include "ui/foundation/DesignFont.h"

namespace orvex {

TForm2::TForm2(AppContext &context, Session &session, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_session(session)
{
    setObjectName(QStringLiteral("Form2"));
    setFont(designFont(8));
    setWindowTitle(Catalogue::instance().text(2001, session.Languagem, CatalogueWindow::ClientRecord)
                   + QStringLiteral(" / Edit"));
    resize(413, 459);
}

} // namespace orvex
