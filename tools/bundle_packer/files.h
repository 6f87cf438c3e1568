// Whole-file reading and writing that throws PackError on failure.
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QMap>
#include <QString>

namespace packer {

// Contents by relative path. Sorted, so whatever is made from it comes out the same every time.
using FileSet = QMap<QString, QByteArray>;

QByteArray readFile(const QString& path);
QJsonObject readJsonObject(const QString& path);

// Every file below the folder, except hidden ones.
FileSet readFolder(const QString& folder);

// Each file is replaced atomically, because a server may be reading the folder meanwhile.
void writeFolder(const QString& folder, const FileSet& files);

// True for a relative path of letters, digits, "_", "-" and "." that cannot leave the folder it is joined to.
bool isSafeName(const QString& name);

} // namespace packer
