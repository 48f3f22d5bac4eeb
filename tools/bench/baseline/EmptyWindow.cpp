// The least that a Qt Quick program does before its first frame.

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <cstdio>

#include "Usage.h"

int main(int argc, char** argv) {
    if (quorvo::answersHelp(
            argc, argv,
            "usage: quorvo-empty-window\n"
            "Opens an empty Qt Quick window of 1080 by 1920 and writes \"first frame\" to standard error\n"
            "when the first frame is shown: what the app's start is measured against.")) {
        return 0;
    }
    const QGuiApplication application(argc, argv);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nWindow { width: 1080; height: 1920; visible: true }", {});
    const std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(component.create()));
    if (!window) return 1;
    QObject::connect(window.get(), &QQuickWindow::frameSwapped, [] { std::fputs("first frame\n", stderr); });
    return QGuiApplication::exec();
}
