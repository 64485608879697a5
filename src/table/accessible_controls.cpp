#include "accessible_controls.h"

#include "pressable_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace {

QAccessibleInterface *accessibleControl(const QString &className, QObject *object)
{
    if (className == QLatin1String("TableWindow"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    if (className == QLatin1String("ElementCell"))
        return new PressableAccessible(static_cast<QWidget *>(object), QAccessible::Button);
    if (className == QLatin1String("LinkLabel"))
        return new PressableAccessible(static_cast<QWidget *>(object), QAccessible::Link);
    return nullptr;
}

} // namespace

void installAccessibleControls()
{
    QAccessible::installFactory(accessibleControl);
}
