// One reel: it winds up, turns its strip for the spin time and its delay, and lands on the cells the server chose. The
// owner starts each reel with its own delay so that they stop one after another, and draws the win lines itself.
#pragma once

#include "games/slots/reels/symbol_view.h"

#include <cmath>

class ReelView : public Node {
    Q_OBJECT
    QML_ELEMENT
    // How far the strip has turned, in strip lengths; it shows while the reel turns.
    Q_PROPERTY(double strip READ strip NOTIFY stripChanged)
    // The part of a strip length that the strip has turned past its last whole turn.
    Q_PROPERTY(double stripTurn READ stripTurn NOTIFY stripChanged)
    Q_PROPERTY(bool isTurning READ isTurning NOTIFY turningChanged)
    // The reel's drop from its place at rest: up is positive.
    Q_PROPERTY(double lift READ lift NOTIFY liftChanged)
    // The pictures that run past while the reel turns.
    Q_PROPERTY(QStringList stripPictures READ stripPictures WRITE setStripPictures NOTIFY stripPicturesChanged)

public:
    static constexpr double windUpTime = 0.2;
    static constexpr double landTime = 0.3;
    static constexpr double windUp = 50;
    static constexpr double drop = -100;
    static constexpr double turnsPerSpin = 3;

    void setOwner(const SymbolView::Owner* owner);
    // Returns at once; the reel lands windUpTime + delay + spinTime + landTime later.
    void Spin(QList<int> results, double spinTime, double delayTime, bool isFreeSpin);
    // A negative symbol keeps the cell's picture.
    void SetSymbolsData(const QList<int>& results, bool isFreeSpin);
    void ShowSymbols(bool isShow);
    void ShowEffect();
    void ShowExpandWild();
    void CloseExpandWild();
    void ClearEffect();
    void RandomSymbols(int maxIndex);

    // Null past the last cell.
    SymbolView* cell(int row) const { return lstSymbol[row]; }
    int cellCount() const { return lstSymbol.size(); }
    const QList<int>& data() const { return m_data; }

    double strip() const { return m_strip; }
    double stripTurn() const { return m_strip - std::floor(m_strip); }
    bool isTurning() const { return m_isTurning; }
    double lift() const { return m_lift; }
    const QStringList& stripPictures() const { return m_stripPictures; }
    void setStripPictures(const QStringList& pictures);

signals:
    void stripChanged();
    void turningChanged();
    void liftChanged();
    void stripPicturesChanged();

protected:
    void onActivated() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    void setLift(double lift);
    void setStrip(double strip, bool isTurning);
    // While the strip turns the cells are out of sight: each frame from the reel's own delay on gives the next of them
    // its new symbol, so that the reels of a spin do not redraw all their cells in one frame, nor one each in the same
    // frames. Landing gives the rest at once.
    void landTurningCell();
    void landNextCell();
    void landAllCells();
    // The reel's body and its strip are placed, and the strip shown while the reel turns, here rather than by bindings,
    // which ran a script at every frame of a turn for each reel, and at the start and end of each turn.
    void placeBody();
    void placeStrip();

    Refs<SymbolView> lstSymbol{this, "cell"};
    Ref<QQuickItem> body{this, "reelBody"};
    Ref<QQuickItem> stripColumn{this, "reelStrip"};
    Ref<QQuickItem> stripWindow{this, "reelStripWindow"};
    QStringList m_stripPictures;
    OptionalRef<Picture> expandWildImage{this, "expandWild"};
    QList<int> m_data;
    int m_landedCells = 0; // of m_data, those that the cells show
    int m_turnSteps = 0;   // of the turn so far
    int m_landingStep = 0; // the turn's step at which the first cell is given its symbol
    bool m_isFreeSpin = false;
    double m_strip = 0;
    bool m_isTurning = false;
    double m_lift = 0;
    int m_spin = 0; // a later spin takes over from an earlier one's steps
};
