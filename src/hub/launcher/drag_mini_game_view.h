// The launcher's menu: a button for each game that opens above the scene, named "launchTaiXiu" and so on, and support.
#pragma once

#include "ui/views/ui_pop_up.h"

class DragMiniGameView : public UIPopUp {
    Q_OBJECT
    QML_ELEMENT

public:
    bool hasGames() const { return m_hasGames; }
    // Comes to the front and enters, making the games' buttons the first time.
    void Open();

protected:
    void AwakeView() override;

private:
    void OnBtnCSKHClicked();
    void buildButtons();

    Ref<> GameDownloaders{this, "launcherGames"};
    Ref<> taiXiuMarks{this, "taiXiuMarks"};
    Ref<UIButton> btnSupport{this, "launcherSupport"};
    bool m_hasGames = false;
    bool m_isBuilt = false;
};
