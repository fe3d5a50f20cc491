#pragma once

#include "core/platform/Dialogs.h"
#include "core/files/DriveMap.h"

class QWidget;

namespace orvex {

// The real modal dialogs: message boxes, the file-open dialog through the drive mapping, and the
// desktop's "Open".
class QtDialogs final : public Dialogs
{
public:
    explicit QtDialogs(DriveMap drives);

    void information(const QString &text) override;
    bool question(const QString &text) override;
    QString openFile(const QString &directory, const QString &filter) override;
    bool openExternally(const QString &target) override;

private:
    DriveMap m_drives;
};

} // namespace orvex
