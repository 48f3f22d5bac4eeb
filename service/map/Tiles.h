#pragma once

#include "platform/Bytes.h"
#include "platform/map/Mercator.h"

namespace quorvo::service {

bool exists(TileId tile);
/// A PNG file of 256 pixels a side, times the density. Safe on any thread.
Bytes drawTile(TileId tile, int density);

}  // namespace quorvo::service
