// The sub-title bar of a content page.
#pragma once

#include "core/log_manager.h"
#include "engine/widgets/label.h"
#include "ui/view_base.h"

// BaseContentView sets the title through SetTitle and slides the bar itself with slide::in and
// slide::out, so that path does not use this class's Show and Hide.
class SubContentTitleView : public ViewBase {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetTitle(const QString& title) { text->setText(title); }

    virtual void OnMainContentChange(const QString& title)
    {
        LogManager::LogError("Top panel view update title: " + title);
        if (title.isEmpty()) {
            SetTitle(title);
            Show({});
        } else {
            Hide({});
        }
    }

private:
    Ref<Label> text{this, "subTitle"};
};
