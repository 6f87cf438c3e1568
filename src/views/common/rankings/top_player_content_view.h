// The lobby's ranking page: the richest players and the highest levels.
#pragma once

#include "controllers/api/top.h"
#include "ui/lists/content_management.h"
#include "ui/views/base_content_view.h"
#include "ui/views/tab_button_manager.h"
#include "views/common/rankings/top_item_view.h"

class TopPlayerContentView : public BaseContentView {
    Q_OBJECT
    QML_ELEMENT

public:
    QString GetContentTitle() const override { return "Bảng xếp hạng"; }
    void Show(Action callback) override { tabs->Show(std::move(callback)); }
    void Hide(Action callback) override { tabs->Hide(std::move(callback)); }

protected:
    void AwakeView() override;

private:
    using Ranking = ContentManagement<TopPlayerResponse, TopItemView>;
    void feed(Ranking& list, TopApi& api);

    Ref<TabButtonManager> tabs{this, "rankingTabs"};
    Ranking richest{this, "richestList"};
    Ranking levels{this, "levelList"};
    TopApi richestApi{this};
    TopApi levelApi{this};
};
