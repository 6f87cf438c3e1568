// Tien Len: a card table for two, entered through the lobby's stake picker.
#pragma once

void registerTienLen();
