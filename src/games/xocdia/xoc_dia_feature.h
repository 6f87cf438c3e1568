// Xoc Dia: a table of eleven seats and a dealer, six doors and a bowl of four coins.
#pragma once

void registerXocDia();
