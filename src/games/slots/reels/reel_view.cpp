/*
 * Runs a reel through wind-up, turning strip and landing as a chain of tweens, each started when
 * the one before completes. Spin's results are taken up once the wind-up ends; the turning steps
 * then hand them to the hidden cells one at a time, and landing fills in the rest before the cells
 * are shown again. SetSymbolsData fills the cells through the same path without any movement.
 */
#include "games/slots/reels/reel_view.h"

#include "engine/clock.h"
#include "engine/tween.h"

namespace {

constexpr double wildFadeTime = 0.3;
constexpr int wildCells = 3;

} // namespace

void ReelView::setOwner(const SymbolView::Owner* owner)
{
    for (SymbolView* cell : lstSymbol.all())
        cell->setOwner(owner);
}

void ReelView::onActivated()
{
    ClearEffect();
    CloseExpandWild();
}

void ReelView::Spin(QList<int> results, double spinTime, double delayTime, bool isFreeSpin)
{
    // The completions compare this number with m_spin, so a step left over from an earlier spin
    // ends without touching the reel.
    const int spin = ++m_spin;
    tween::killAll(this);
    tween::value(this, m_lift, windUp, windUpTime, [this](double at) {
        setLift(at);
    }).onComplete([this, spin, results, spinTime, delayTime, isFreeSpin] {
        if (spin != m_spin)
            return;
        setLift(drop);
        ShowSymbols(false);
        setStrip(0, true);
        m_data = results;
        m_isFreeSpin = isFreeSpin;
        m_landedCells = 0;
        // A reel that starts later gives its cells their symbols later too, so that the reels of one spin do not each
        // redraw a cell in the same frames.
        m_turnSteps = 0;
        // At 60 frames a second a delay of 0.5 gives 30: thirty steps pass and the next one lands
        // the first cell.
        m_landingStep = int(delayTime * Clock::framesPerSecond);
        const double turning = delayTime + spinTime;
        // The delay adds turns at the speed of the rest. A spin time of 1.5 with a delay of 0.5
        // gives 4 turns in 2 seconds, as fast as 3 turns in 1.5. The floor of 0.01 keeps a spin
        // time of zero from dividing by zero.
        const double end = turnsPerSpin + delayTime * turnsPerSpin / std::max(spinTime, 0.01);
        tween::value(this, 0, end, turning,
                     [this](double at) {
                         setStrip(at, true);
                         landTurningCell();
                     })
            .ease(Ease::Linear)
            .onComplete([this, spin] {
                if (spin != m_spin)
                    return;
                // A short turn can end before each cell has had its step, so the rest are filled
                // before the cells come into sight.
                landAllCells();
                setStrip(0, false);
                ShowSymbols(true);
                tween::value(this, drop, 0, landTime, [this](double at) { setLift(at); })
                    .ease(Ease::OutBack)
                    .onComplete([this, spin] {
                        if (spin == m_spin)
                            ShowEffect();
                    });
            });
    });
}

void ReelView::SetSymbolsData(const QList<int>& results, bool isFreeSpin)
{
    m_data = results;
    m_isFreeSpin = isFreeSpin;
    m_landedCells = 0;
    landAllCells();
}

void ReelView::landTurningCell()
{
    if (m_turnSteps++ >= m_landingStep)
        landNextCell();
}

void ReelView::landNextCell()
{
    const int row = m_landedCells;
    if (row >= cellCount() || row >= m_data.size())
        return;
    // Counted before the symbol is tested, so that a negative one, which changes no picture,
    // cannot hold up the loop in landAllCells.
    ++m_landedCells;
    if (m_data[row] >= 0)
        lstSymbol[row]->SetImage(m_data[row], m_isFreeSpin);
}

void ReelView::landAllCells()
{
    while (m_landedCells < std::min<qsizetype>(cellCount(), m_data.size()))
        landNextCell();
}

void ReelView::ShowSymbols(bool isShow)
{
    for (SymbolView* cell : lstSymbol.all())
        cell->setOpacity(isShow ? 1 : 0);
}

void ReelView::ShowEffect()
{
    // Results of 0, 0, 0 open the wild and 0, 0, 4 do not. The size is tested first because the
    // range reads three values.
    if (m_data.size() >= wildCells &&
        std::all_of(m_data.begin(), m_data.begin() + wildCells, [](int s) { return s == 0; }))
        ShowExpandWild();
}

void ReelView::ShowExpandWild()
{
    if (!expandWildImage)
        return;
    expandWildImage->setOpacity(0);
    tween::fadeTo(expandWildImage, 1, wildFadeTime);
}

void ReelView::CloseExpandWild()
{
    if (!expandWildImage)
        return;
    // A fade still running would raise the opacity again after it is set to 0.
    tween::killAll(expandWildImage);
    expandWildImage->setOpacity(0);
}

void ReelView::ClearEffect()
{
    for (SymbolView* cell : lstSymbol.all()) {
        cell->setRotation(0);
        cell->ClearEffect();
    }
}

void ReelView::RandomSymbols(int maxIndex)
{
    for (SymbolView* cell : lstSymbol.all())
        cell->RandomSymbol(maxIndex);
}

void ReelView::setStripPictures(const QStringList& pictures)
{
    if (m_stripPictures == pictures)
        return;
    m_stripPictures = pictures;
    emit stripPicturesChanged();
    placeStrip();
}

void ReelView::geometryChange(const QRectF& now, const QRectF& before)
{
    Node::geometryChange(now, before);
    if (now.height() != before.height())
        placeStrip();
}

void ReelView::setLift(double lift)
{
    m_lift = lift;
    placeBody();
    emit liftChanged();
}

void ReelView::setStrip(double strip, bool isTurning)
{
    m_strip = strip;
    placeStrip();
    emit stripChanged();
    if (std::exchange(m_isTurning, isTurning) != isTurning) {
        if (stripWindow)
            stripWindow->setOpacity(isTurning ? 1 : 0);
        emit turningChanged();
    }
}

void ReelView::placeBody()
{
    // Lift counts upwards and an item's y downwards, hence the minus.
    if (body)
        body->setY(-m_lift);
}

void ReelView::placeStrip()
{
    // A cell is a third of the reel; the strip runs through each of its pictures once a turn.
    const double cellHeight = height() / 3;
    // With a height of 300 and 5 pictures the strip is 500 long; at 1.25 turns the column stands
    // at -125.
    const double stripLength = cellHeight * double(m_stripPictures.size());
    if (stripColumn)
        stripColumn->setY(-stripTurn() * stripLength);
}
