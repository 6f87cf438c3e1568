/*
 * Fills the cells with the first machine's fruit and runs the light over them in a coroutine. A
 * click darkens the cells and starts spin, and m_isSpinning makes further clicks do nothing until
 * it ends.
 */
#include "games/slots/fruit/mari_slots_main_view_demo.h"

#include "engine/random.h"
#include "games/slots/fruit/fruit_light.h"

void MariSlotsMainViewDemo::onCreated()
{
    for (int cell = 0; cell < lstSlots.size(); ++cell)
        lstSlots[cell]->setFruit(fruit::emojiOf(fruit::mariCellFruit(cell)));
    if (btnPlay)
        btnPlay->onClick.add(this, [this] { OnBtnPlayClicked(); });
}

void MariSlotsMainViewDemo::OnBtnPlayClicked()
{
    if (m_isSpinning || lstSlots.size() == 0)
        return;
    for (MariSlotsItemView* cell : lstSlots.all())
        cell->StopEffect();
    start(spin());
}

Routine MariSlotsMainViewDemo::spin()
{
    m_isSpinning = true;
    const int cells = lstSlots.size();
    const int stopSteps = Random::Instance().between(8, 9);
    // stepToStop keeps its default, which has no effect here: demoSpinTimes takes stopSteps
    // instead.
    const fruit::SpinTiming timing{.loop = loop,
                                   .timeStart = timeStart,
                                   .offsetStart = offsetStart,
                                   .minOffset = minOffset,
                                   .timeStop = timeStop,
                                   .lifeTime = lifeTime,
                                   .fadeTime = fadeTime};
    // A negative index counts as 0. Index 5 with 3 loops of 24 cells gives 77 steps; with the
    // default timing and 8 stop steps, 6 speed up and 63 run evenly.
    const QList<double> times = fruit::demoSpinTimes(std::max(0, index) + loop * cells, stopSteps, timing);
    co_await seconds(0.5);
    co_await runLightSteps(&lstSlots, 0, times, lifeTime, fadeTime, {});
    m_isSpinning = false;
}
