// A player's round picture, from a built-in name or a web address: `Avatar { address: "avatar_07" }`.
#pragma once

#include "engine/widgets/picture.h"
#include "ui/pictures/avatar_art.h"

// Shows the default avatar while it loads and when it fails, never the player that it showed before.
class Avatar : public Picture {
    Q_OBJECT
    QML_NAMED_ELEMENT(AvatarBase)
    Q_PROPERTY(QString address READ address WRITE setAddress NOTIFY addressChanged)

public:
    Avatar() { setSource(AvatarArt::avatar_default); }

    QString address() const { return m_address; }
    void setAddress(const QString& address);

signals:
    void addressChanged();

private:
    Routine fetch();

    QString m_address;
    RoutineScope m_loading; // goes on while the avatar is hidden
};
