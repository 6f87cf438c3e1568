// Half a second of gold sparkles that burst out from a point and fade.
import QtQuick
import Portal.Fish

ParticleSystem {
    sprites: ["emoji/✨", "emoji/⭐"]
    duration: 0.5
    emitEvery: 0.05
    minSize: 16
    maxSize: 30
    minLife: 0.7
    maxLife: 1.1
    minDistance: 40
    maxDistance: 110
    spread: 180
    fadeTime: 0.5
}
