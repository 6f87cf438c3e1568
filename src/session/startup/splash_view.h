// The first scene: it runs the gate, and downloads and opens the portal's loading scene or the offline demo.
#pragma once

#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/progress_bar.h"
#include "ui/view_base.h"

class SplashView : public ViewBase {
    Q_OBJECT
    QML_ELEMENT

public:
    // Decodes the stored picture on a thread of its own, for the next splash to show when it is made.
    static void decodeStoredPicture();

protected:
    void AwakeView() override;
    void StartView() override { start(decide()); }

private:
    void showStoredPicture();
    Routine decide();
    Routine StartGame();
    Routine StartDemoGame();
    void turnAway(const QString& reason);
    void DownloadingCallback(int percent);

    Ref<Picture> splashImage{this, "splashImage"};
    Ref<> logo{this, "logo"};
    Ref<> objLoading{this, "splashSpinner"};
    Ref<ProgressBar> slider{this, "progressBar"};
    Ref<Label> textProgress{this, "progressText"};
    Ref<Label> textVersion{this, "version"};
};
