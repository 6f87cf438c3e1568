// Every widget of the kit in every state, for looking at. Only portal-drive has it, as the screen "gallery".
#pragma once

#include "ui/views/ui_page.h"

class GalleryView : public UIPage {
    Q_OBJECT
    QML_ELEMENT

public:
    static void registerScreen();

protected:
    void AwakeView() override;

private:
    void wireMessages();
    void wireMotions();
    void onTap(const QString& button, Action action);
};
