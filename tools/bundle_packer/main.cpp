// portal-pack: packs the assets into downloadable bundles, or synthesises one file of sounds.
#include "bundle_packer/pack_error.h"
#include "bundle_packer/served_tree.h"
#include "bundle_packer/synthesiser.h"

#include <QCoreApplication>

#include <iostream>

// Exits with 0 on success, 1 on a PackError and 2 when the arguments fit neither form.
int main(int argc, char* argv[])
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    try {
        if (arguments.size() == 3 && arguments[0] == "--sounds") {
            // The sounds are all made before writeFolder starts, so one bad sound leaves the
            // output folder as it was.
            packer::writeFolder(arguments[2], packer::synthesiseSounds(arguments[1]));
        } else if (arguments.size() == 2 && !arguments[0].startsWith('-')) {
            // Refusing a leading "-" keeps a mistyped option from being taken for an assets
            // folder.
            packer::packBundles(arguments[0], arguments[1]);
        } else {
            std::cerr << "usage: portal-pack ASSETS_DIR OUT_DIR\n"
                         "       portal-pack --sounds SOUNDS_JSON OUT_DIR\n";
            return 2;
        }
    } catch (const packer::PackError& error) {
        std::cerr << "portal-pack: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
