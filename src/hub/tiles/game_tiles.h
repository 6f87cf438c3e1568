// The tiles of all registered games, in rows that scroll sideways. They are named "tileTaiXiu" and so on.
#pragma once

#include "hub/tiles/game_download.h"

class GameTiles : public Node {
    Q_OBJECT
    QML_NAMED_ELEMENT(GameTilesBase)
    Q_PROPERTY(int count READ count CONSTANT)
    // The layout gives the size, and every tile follows it.
    Q_PROPERTY(QSizeF tileSize MEMBER m_tileSize NOTIFY tileSizeChanged)

public:
    int count() const { return int(Games::all().size()); }

signals:
    void tileSizeChanged();

protected:
    void onCreated() override
    {
        for (const GameEntry& entry : Games::all()) {
            auto* tile = GameButton::createFor<GameDownload>(entry.key, grid, "tile");
            tile->setSize(m_tileSize);
            connect(this, &GameTiles::tileSizeChanged, tile, [this, tile] { tile->setSize(m_tileSize); });
        }
    }

private:
    Ref<> grid{this, "tileGrid"};
    QSizeF m_tileSize;
};
