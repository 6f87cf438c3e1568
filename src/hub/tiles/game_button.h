// A button that stands for a game: its look, the state of its download, its marks and its pots.
#pragma once

#include "hub/game_downloads.h"
#include "hub/pot_label.h"
#include "network/hux.h"
#include "ui/widgets/ui_button.h"

// It hides itself when its game is not registered. Its layout holds a GameFace.
class GameButton : public UIButton {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use a tile or a launcher button")
    // A GameEnum and the machine's index, set at creation.
    Q_PROPERTY(int gameId MEMBER m_gameId)
    Q_PROPERTY(int gameIndex MEMBER m_gameIndex)

    Q_PROPERTY(QString icon MEMBER m_icon NOTIFY changed)
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY changed)
    Q_PROPERTY(bool isAvailable READ IsAvailable NOTIFY changed)
    Q_PROPERTY(bool isDownloading READ IsDownloading NOTIFY changed)
    Q_PROPERTY(bool hasFailed READ HasFailed NOTIFY changed)
    Q_PROPERTY(bool isMaintenance READ IsMaintenance NOTIFY changed)
    Q_PROPERTY(double progress READ progress NOTIFY changed)

public:
    // Named "<prefix>TaiXiu", or "<prefix>Slot33_1" for a machine after the first.
    template <class Button>
    static Button* createFor(GameKey key, QQuickItem* parent, const QString& prefix)
    {
        return layouts::create<Button>(
            parent, Button::staticMetaObject.className(),
            {{"gameId", int(key.game)}, {"gameIndex", key.index}, {"objectName", nameFor(key, prefix)}});
    }
    // The same, owned by the owner but in no tree and not yet brought to life, until bringIn().
    template <class Button>
    static Button* buildFor(GameKey key, QObject* owner, const QString& prefix)
    {
        auto* button = static_cast<Button*>(layouts::instantiate(
            Button::staticMetaObject.className(), Button::staticMetaObject, nullptr,
            {{"gameId", int(key.game)}, {"gameIndex", key.index}, {"objectName", nameFor(key, prefix)}}));
        button->setParent(owner);
        return button;
    }
    static void bringIn(GameButton* button, QQuickItem* parent)
    {
        button->setParent(parent);
        button->setParentItem(parent);
        Node::bringToLife(button);
    }

    GameKey key() const { return {GameEnum(m_gameId), m_gameIndex}; }
    bool IsAvailable() const { return m_status.IsAvailable; }
    bool IsDownloading() const { return m_status.IsDownloading; }
    bool HasFailed() const { return m_status.HasFailed; }
    bool IsMaintenance() const { return m_status.IsMaintenance; }
    double progress() const { return m_status.percent / 100.0; }

signals:
    void changed();

protected:
    void onCreated() override;
    // Takes its look, so that what it shows is drawn ahead with it.
    void onBuiltAhead() override;
    virtual void OnDownloadClicked() = 0;

private:
    // Its caption, icon, colour and state; false where its game is not registered.
    bool describe();
    static QString nameFor(GameKey key, const QString& prefix);
    void refresh();
    void OnHuUpdate(const HuAll_Response& pots);

    Ref<> objSuKien{this, "eventMark"};
    OptionalRef<Label> winRate{this, "winRate"};
    // By bet level, lowest first; with fewer labels than levels, the highest levels are shown.
    Refs<PotLabel> potValues{this, "pot"};

    int m_gameId = -1;
    int m_gameIndex = 0;
    QString m_icon;
    QColor m_color;
    GameStatus m_status;
};
