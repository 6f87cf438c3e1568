// The fish screens' own wait: a turning shell and a line of text over the scene, which gives up after a while and
// calls whoever showed it, then hides.
#pragma once

#include "engine/lifetime.h"
#include "engine/widgets/label.h"

namespace fish {

inline constexpr double TIMEOUT_LOADING = 20;

class LoadingPanel : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    // Degrees clockwise that the spinner turns each frame.
    static constexpr double turnPerFrame = 4;

    void ShowLoading(const QString& text, OwnedCallback<> callBackTimeOut = {});
    void HideLoading();
    bool isCountTimeOut() const { return m_isCountTimeOut; }
    double countTimeOut() const { return m_countTimeOut; }

protected:
    void onCreated() override;
    void onFrame(double seconds) override;

private:
    Ref<QQuickItem> loadingImage{this, "loadingImage"};
    Ref<Label> description{this, "loadingText"};
    OwnedCallback<> m_callBackTimeOut;
    bool m_isCountTimeOut = false;
    double m_countTimeOut = 0;
};

} // namespace fish
