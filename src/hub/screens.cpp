/*
 * Finds a name's opener to open its screen, and its view, through the view class, to close it;
 * raise() makes that view on first use and brings it to the front at each opening.
 */
#include "hub/screens.h"

#include "ui/front_stack.h"
#include "ui/widgets/ui_button.h"

bool Screens::open(const QString& name, const std::any& argument)
{
    const Opener opener = Instance().m_openers.value(name);
    if (opener)
        opener(argument);
    return bool(opener);
}

void Screens::close(const QString& name)
{
    QQuickItem* view = Instance().m_views.value(Instance().m_viewTypes.value(name));
    if (isAlive(view))
        view->setVisible(false);
}

void Screens::closeAll()
{
    for (const QString& name : names())
        close(name);
}

void Screens::bind(UIButton* button, const QString& name, std::any argument)
{
    // Checked once, here: a screen added later does not bring the button back.
    if (has(name))
        button->onClick.add(button, [name, argument = std::move(argument)] { open(name, argument); });
    else
        button->setVisible(false);
}

QQuickItem* Screens::raise(const QMetaObject& type)
{
    QPointer<QQuickItem> view = Instance().m_views.value(&type);
    // The QPointer turns null once its view is destroyed, and the view is then made anew.
    if (!isAlive(view)) {
        view = layouts::create(type.className(), type, &FrontStack::Instance(), {{"visible", false}});
        Instance().m_views.insert(&type, view);
    }
    FrontStack::bring(view);
    return view;
}
