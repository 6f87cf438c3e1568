// A colour of theme.qml by its name, for the rare code that picks one: themeColor("gold").
#pragma once

#include <QColor>

QColor themeColor(const char* name);
