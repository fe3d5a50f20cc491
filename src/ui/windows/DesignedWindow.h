#pragma once

#include "core/platform/Error.h"
#include "core/text/Catalogue.h"

#include <QColor>
#include <QSize>
#include <QWidget>

namespace orvex {

class AppContext;
class CurrentClient;
struct Look;

// The window colour for each combination of the variant and dark markers.
struct VariantColors
{
    QColor normal;
    QColor dark;
    QColor variant;
    QColor variantDark;
};

// What every designed window shares: its form name and design size, the services, the start-up
// look and the current client, the catalogue as this window reads it, and the window look.
class DesignedWindow : public QWidget
{
    Q_OBJECT

public:
    // Catalogue text of the index in the current language, as this window reads it.
    QString FATisk(int index) const;
    // Shows a core failure in the current language, naming its file.
    void report(const Error &error) const;

protected:
    struct Design
    {
        const char *formName;            // object name: the original form name
        QSize size;                      // client size at 96 pixels per inch
        CatalogueWindow catalogueWindow; // which variants of the catalogue the window reads
    };

    DesignedWindow(const Design &design, AppContext &context, Look &look, CurrentClient &client,
                   QWidget *parent = nullptr);

    void setWindowColor(const QColor &color);
    // The colour by the variant and dark markers; the variant's icon when it is installed.
    void applyVariantLook(const VariantColors &colors, const QString &variantIcon);
    // "Smaller windows": the window as for 75 instead of 96 pixels per inch. True when applied.
    bool applySmallerWindows();

    AppContext &m_context;
    Look &m_look;
    CurrentClient &m_client;

private:
    CatalogueWindow m_catalogueWindow;
};

} // namespace orvex
