import QtQuick
import Portal.Ui
import Portal.Fish

SeaBullet {
    width: 22
    height: 34

    // Of the bullet's size rather than anchored to it, so that its every move and turn has no listener to tell.
    Picture { objectName: "look"; width: 22; height: 34 }
}
