#include "bundle_packer/resource_compiler.h"

#include "bundle_packer/pack_error.h"

#include <QProcess>
#include <QTemporaryDir>

namespace packer {
namespace {

QByteArray resourceList(const BundleSource& source)
{
    QString list = "<RCC><qresource>\n";
    for (const QString& name : source.files.keys())
        list += QString("<file alias=\"%1\">files/%1</file>\n").arg(name.toHtmlEscaped());
    return (list + "</qresource></RCC>\n").toUtf8();
}

} // namespace

QByteArray compileResource(const BundleSource& source)
{
    const QTemporaryDir stage;
    if (!stage.isValid())
        throw PackError("cannot make a temporary folder: " + stage.errorString());
    writeFolder(stage.filePath("files"), source.files);
    writeFolder(stage.path(), {{"bundle.qrc", resourceList(source)}});

    // rcc walks hash tables, so their seed decides the order of its output.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_HASH_SEED", "0");

    QProcess rcc;
    rcc.setProcessEnvironment(environment);
    rcc.setWorkingDirectory(stage.path());
    // Format 1 stores no file times, and zlib is the compression that every build of Qt can read.
    rcc.start(PORTAL_RCC_PATH,
              {"--binary", "--format-version", "1", "--compress-algo", "zlib", "--output", "bundle.rcc", "bundle.qrc"});
    if (!rcc.waitForFinished(-1))
        throw PackError(QString("cannot run %1: %2").arg(PORTAL_RCC_PATH, rcc.errorString()));
    if (rcc.exitStatus() != QProcess::NormalExit || rcc.exitCode() != 0) {
        const QString complaint = QString::fromLocal8Bit(rcc.readAllStandardError()).simplified();
        throw PackError(QString("rcc failed on bundle \"%1\": %2").arg(source.name, complaint));
    }
    return readFile(stage.filePath("bundle.rcc"));
}

} // namespace packer
