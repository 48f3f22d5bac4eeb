#include "Kit.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QLoggingCategory>
#include <QQmlEngine>
#include <QQuickWindow>

#include "Images.h"
#include "Label.h"
#include "Shapes.h"

namespace quorvo {

void installKit() {
    static bool installed = false;
    if (std::exchange(installed, true)) return;

    // A phone-sized window is drawn in a few milliseconds without a graphics card, and looks the same everywhere.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    // Items paint straight from their own members, which a render thread would read while they change.
    qunsetenv("QSG_RENDER_LOOP");
    // The layouts are inside the program; a cache on disk could only be out of date.
    qputenv("QML_DISABLE_DISK_CACHE", "1");

    // A damaged picture from outside is nothing to complain of: its screen is told.
    QLoggingCategory::setFilterRules("qt.gui.imageio*=false");

    for (QDirIterator fonts(":/fonts"); fonts.hasNext();) QFontDatabase::addApplicationFont(fonts.next());

    qmlRegisterType<Arc>("Kit", 1, 0, "Arc");
    qmlRegisterType<Art>("Kit", 1, 0, "Art");
    qmlRegisterType<Box>("Kit", 1, 0, "Box");
    qmlRegisterType<Label>("Kit", 1, 0, "Label");
    qmlRegisterType<PictureItem>("Kit", 1, 0, "Picture");
    qmlRegisterSingletonType<StageFacts>(
        "Kit", 1, 0, "Stage", [](QQmlEngine* engine, QJSEngine*) { return engine->findChild<StageFacts*>(); });
}

}  // namespace quorvo
