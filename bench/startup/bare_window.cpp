// SPDX-License-Identifier: GPL-3.0-or-later
// orvex-bare-window WIDTH HEIGHT: the least a Qt program does to show a window of that size, the
// floor of the program's start-up.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    QWidget window;
    window.resize(arguments.value(1).toInt(), arguments.value(2).toInt());
    window.show();
    return app.exec();
}
