// A dog's five figures (speed, stamina, strength, control, acceleration, out of ten) as a five-cornered chart.
import QtQuick
import Portal.Ui

Canvas {
    id: root

    property var stats: []
    property color fill: "#803ecf8e"
    property color line: Theme.success

    width: 120
    height: 120
    onStatsChanged: requestPaint()
    onVisibleChanged: requestPaint()
    onPaint: {
        const context = getContext("2d")
        const radius = Math.min(width, height) / 2 - 4
        const corner = (i, share) => [width / 2 + radius * share * Math.sin(i * 2 * Math.PI / 5),
                                      height / 2 - radius * share * Math.cos(i * 2 * Math.PI / 5)]
        context.reset()
        context.lineWidth = 1.5
        context.strokeStyle = Theme.violetLine
        for (let ring = 1; ring <= 2; ++ring) {
            context.beginPath()
            for (let i = 0; i <= 5; ++i) {
                const [x, y] = corner(i % 5, ring / 2)
                i === 0 ? context.moveTo(x, y) : context.lineTo(x, y)
            }
            context.stroke()
        }
        if (root.stats.length < 5)
            return
        context.beginPath()
        for (let i = 0; i <= 5; ++i) {
            const [x, y] = corner(i % 5, Math.max(0, Math.min(1, root.stats[i % 5] / 10)))
            i === 0 ? context.moveTo(x, y) : context.lineTo(x, y)
        }
        context.fillStyle = root.fill
        context.fill()
        context.lineWidth = 3
        context.strokeStyle = root.line
        context.stroke()
    }
}
