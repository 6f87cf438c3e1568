// A content page of the tabbed lobby. If its layout has a "subTitleView", that shows the title and slides in and out.
#pragma once

#include "ui/views/sub_content_title_view.h"

// Whoever frames the pages.
class ContentHost {
public:
    virtual void OnMainContentChange(const QString& title) = 0;

protected:
    ~ContentHost() = default;
};

class BaseContentView : public ViewBase {
    Q_OBJECT
    QML_ANONYMOUS

public:
    virtual QString GetContentTitle() const = 0;

    void ShowContentView(ContentHost& manager);
    // Calls back once, when the sub-title has left or, without one, when Hide is done; then the page goes inactive.
    void HideContentView(ContentHost& manager, Action callback);

protected:
    virtual void OnShowContentView(ContentHost& manager);
    virtual void OnHideContentView(ContentHost& manager, Action callback);
    void onCreated() override;

    OptionalRef<SubContentTitleView> subTitleView{this, "subTitleView"};

private:
    void leave(const Action& callback);

    bool m_isLeaving = false;
};
