// The portal's automated guide: an icon at the edge of the screen that says short tips in a bubble, slides further out
// after a while, can be dragged anywhere, and is put away by dropping it on a target that rises while it is dragged.
// A tap opens the support page. It says that it is a program, and promises nothing that the server has not announced.
#pragma once

#include "engine/geometry.h"
#include "engine/widgets/label.h"
#include "ui/view_base.h"
#include "ui/widgets/ui_dragable_button.h"

class BotChat : public UIDragableButton {
    Q_OBJECT
    QML_ELEMENT
    // How long a tip stays, and the pause before the next one.
    Q_PROPERTY(double delayHide MEMBER delayHide)
    Q_PROPERTY(double delayShow MEMBER delayShow)

public:
    // Centre origin, y up.
    static constexpr QPointF right{190, -32}; // the bubble's offset when the icon is at the left edge
    static constexpr QPointF left{-203, -32};
    static constexpr QPointF closeMax{0, -184};
    static constexpr QPointF closeMin{0, -245};
    static constexpr QPointF closeOutSide{0, -407};
    static constexpr double chatOutX = 637; // tucked away
    static constexpr double chatX = 581;    // resting
    static constexpr double closeRange = 40;
    static constexpr double moveTime = 0.3;
    static constexpr double startY = -200;

    // The tips in the order that they cycle, the first shown being the second.
    static QStringList messages();
    bool isChatEnabled() const { return chatEnable; }
    bool isCloseEnlarged() const { return closeScale; }
    QPointF bubbleOffset() const { return localPos; }

protected:
    void onCreated() override;
    void onStarted() override;
    void onActivated() override;
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnUpdatePosition(QPointF position) override;

private:
    void ShowMessage();
    void ShowMessage(const QString& message);
    void HideMessage();
    void internalUpdatePos();
    void DelayHideChatBot();
    void OnClicked();
    double closeYFor(double pointerY) const;
    double edgeX(double distance) { return localPosition(this).x() > 0 ? distance : -distance; }
    QQuickItem* closeViewObj() const;

    Ref<Label> chatView{this, "botChatText"};
    Ref<> chatViewObj{this, "botChatBubble"};

    RoutineHandle hideRoutine;
    RoutineHandle messageRoutine;
    QPointF localPos = right;
    double delayHide = 5;
    double delayShow = 8;
    bool chatEnable = true;
    bool closeScale = false;
    int index = 0;
    bool m_isStarted = false;
    const int max = int(closeMax.y() - closeMin.y());
};
