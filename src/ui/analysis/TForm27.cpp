/*
 * Sets up the analysis window widget: object name, design font at size 8, title and first size,
 * keeping context and session.
 */
#include "TForm27.h"

#include "ui/foundation/DesignFont.h"

namespace orvex {

TForm27::TForm27(AppContext &context, Session &session, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_session(session)
{
    setObjectName(QStringLiteral("Form27"));
    setFont(designFont(8));
    setWindowTitle(QStringLiteral("Orvex Scan"));
    resize(1245, 628);
}

} // namespace orvex
