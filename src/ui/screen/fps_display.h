// The frame time and rate in the top left corner, above everything. It shows from its first use to the end of the run.
#pragma once

#include "engine/widgets/label.h"
#include "ui/layers.h"

class FPSDisplay : public Node, public Singleton<FPSDisplay> {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr Layer layer = Layer::Debug;

protected:
    void onCreated() override { enableFrames(); }
    void onFrame(double seconds) override
    {
        constexpr double smoothing = 0.1;
        deltaTime += (seconds - deltaTime) * smoothing;
        if (deltaTime > 0)
            lblRate->setText(QString::asprintf("%.1f ms (%.0f fps)", deltaTime * 1000, 1 / deltaTime));
    }

private:
    Ref<Label> lblRate{this, "frameRate"};
    double deltaTime = 0;
};
