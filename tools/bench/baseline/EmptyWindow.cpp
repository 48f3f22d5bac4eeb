// The least that a Qt Quick program does before its first frame.

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <cstdio>

int main(int argc, char** argv) {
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
