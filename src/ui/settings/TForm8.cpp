/*
 * Builds a widget keeping the context and session by reference, with a set name, font and size.
 */
#include "TForm8.h"

#include "core/foundation/Catalogue.h"
#include "core/main/Session.h"
#include "ui/foundation/DesignFont.h"

namespace orvex {

TForm8::TForm8(AppContext &context, Session &session, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_session(session)
{
    setObjectName(QStringLiteral("Form8"));
    setFont(designFont(8));
    // The title comes from the catalogue in the session's language and is fixed at construction.
    setWindowTitle(Catalogue::instance().text(400, session.Languagem, CatalogueWindow::Settings));
    resize(669, 441);
}

} // namespace orvex
