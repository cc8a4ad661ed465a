/*
 * Shows an error in a modal box when someone can answer it, and otherwise writes it to stderr as
 * one line.
 */
#include "platform/qt/ErrorBox.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>

namespace host {

namespace {

bool can_ask_user()
{
    // Null without an application object and also for one that is not a QApplication, which
    // message boxes require.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return false;
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

}

void show_error(const std::string& title, const std::string& text)
{
    if (!can_ask_user()) {
        std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
        return;
    }
    QMessageBox::critical(nullptr, QString::fromStdString(title), QString::fromStdString(text));
}

}
