/*
 * Shows one message at a time on a label, chaining the fade-out to the end of the fade-in.
 */
#include "games/bautom/money_result.h"

#include "core/log_manager.h"
#include "engine/tween.h"

void MoneyResult::setUp(const QString& message)
{
    LogManager::LogNormal("MoneyResult");
    // A message that comes during an earlier fade starts afresh from opacity 0.
    tween::killAll(label);
    setVisible(true);
    label->setOpacity(0);
    label->setText(message);
    tween::fadeTo(label, 1, fadeTime).onComplete([shown = QPointer<Label>(label.get())] {
        if (shown)
            tween::fadeTo(shown, 0, fadeTime).delay(holdTime);
    });
}
