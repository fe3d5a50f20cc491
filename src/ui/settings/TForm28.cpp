/*
 * Builds a widget holding the context and session by reference, then sets its name, font, title
 * and starting size.
 */
#include "TForm28.h"

#include "ui/foundation/DesignFont.h"

namespace orvex {

TForm28::TForm28(AppContext &context, Session &session, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_session(session)
{
    setObjectName(QStringLiteral("Form28"));
    setFont(designFont(8));
    setWindowTitle(QStringLiteral("Global Settings"));
    resize(482, 487);
}

} // namespace orvex
