// Mini Xoc Dia: a floating window of timed rounds on four coins and six doors.
#pragma once

void registerXdm();
