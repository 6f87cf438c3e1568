// A cell of a fruit machine's ring: a fruit, and a highlight over it that lights as the running light passes, or
// blinks where the light stopped. Only the highlight's opacity changes.
#pragma once

#include "engine/node.h"
#include "engine/ref.h"

class MariSlotsItemView : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString fruit READ fruit NOTIFY fruitChanged)

public:
    QString fruit() const { return m_fruit; }
    void setFruit(const QString& emoji);

    // Lights the cell for lifeTime and lets it go dark; looping, it blinks until StopEffect.
    void SelectItem(double lifeTime, double fadeTime, bool isLoop);
    void LoopSelectItem(double fadeTime) { SelectItem(0, fadeTime, true); }
    void StopEffect();
    bool isLit() const;

signals:
    void fruitChanged();

protected:
    void onCreated() override;

private:
    Ref<> sprSelect{this, "sprSelect"};
    QString m_fruit;
};
