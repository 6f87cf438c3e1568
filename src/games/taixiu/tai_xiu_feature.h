// Tai Xiu: three dice, big or small.
#pragma once

void registerTaiXiu();
