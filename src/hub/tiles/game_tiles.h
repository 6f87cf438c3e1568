// The tiles of all registered games, in rows that scroll sideways. They are named "tileTaiXiu" and so on.
#pragma once

#include "engine/clock.h"
#include "hub/tiles/game_download.h"

class GameTiles : public Node {
    Q_OBJECT
    QML_NAMED_ELEMENT(GameTilesBase)
    Q_PROPERTY(int count READ count CONSTANT)
    // The layout gives the size, and every tile follows it.
    Q_PROPERTY(QSizeF tileSize MEMBER m_tileSize NOTIFY tileSizeChanged)
    // How many tiles show before a scroll, as the layout first measures them.
    Q_PROPERTY(int shownCount MEMBER m_shownCount)

public:
    int count() const { return int(Games::all().size()); }

signals:
    void tileSizeChanged();

protected:
    // Those that show before a scroll come at once; the rest, out of sight, come at the next frame, so that the first
    // frame of the lobby does not wait for them.
    void onCreated() override
    {
        const int shown = std::clamp(m_shownCount, 0, count());
        addTiles(0, shown);
        if (shown < count())
            Clock::Instance().beforeNextFrame([self = QPointer(this), shown] {
                if (self)
                    self->addTiles(shown, self->count());
            });
    }

    // Where the lobby is built while the scene before it still shows, the tiles in sight are made then too, outside the
    // tree, and come into it in their order as they would have been made.
    void onBuiltAhead() override
    {
        const int shown = std::clamp(m_shownCount, 0, count());
        for (int index = 0; index < shown; ++index) {
            auto* tile = GameButton::buildFor<GameDownload>(Games::all()[std::size_t(index)].key, this, "tile");
            tile->setSize(m_tileSize);
            Node::buildAheadIn(tile);
            m_builtAhead.emplace_back(tile);
        }
    }

private:
    void addTiles(int from, int to)
    {
        for (int index = from; index < to; ++index) {
            const GameKey key = Games::all()[std::size_t(index)].key;
            GameDownload* tile = nullptr;
            if (std::size_t(index) < m_builtAhead.size())
                tile = std::exchange(m_builtAhead[std::size_t(index)], nullptr);
            if (tile && tile->key() == key) {
                GameButton::bringIn(tile, grid);
            } else {
                delete tile;
                tile = GameButton::createFor<GameDownload>(key, grid, "tile");
            }
            tile->setSize(m_tileSize);
            connect(this, &GameTiles::tileSizeChanged, tile, [this, tile] { tile->setSize(m_tileSize); });
        }
        if (to >= count()) {
            for (const QPointer<GameDownload>& unused : std::exchange(m_builtAhead, {}))
                delete unused.data();
        }
    }

    std::vector<QPointer<GameDownload>> m_builtAhead;

    Ref<> grid{this, "tileGrid"};
    QSizeF m_tileSize;
    int m_shownCount = 0;
};
