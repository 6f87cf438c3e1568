// Serves the packed bundles under "bundles/", as a static web server would.
#pragma once

#include "platform/data_folder.h"
#include "sandbox/sandbox.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace sandbox {

// The folder is read at each request, so it can be changed after construction.
class BundleService : public Service {
public:
    explicit BundleService(Sandbox& sandbox) : Service(sandbox)
    {
        sandbox.web.on(prefix + u'*', [this](const WebCall& call) {
            const QString file = fileOf(call);
            // A path with ".." anywhere in it is refused, and a directory is answered like a
            // missing file.
            if (call.path.contains(u"..") || !QFileInfo(file).isFile())
                return call.reply("Not found", 404);
            call.reply(readFile(file));
        });
    }

    // With the prefix cut off, "bundles/a/b" becomes "a/b" under the folder.
    QString fileOf(const WebCall& call) const { return folder + u'/' + call.path.mid(prefix.size()); }

    // Needs the application object to exist already, since the path starts from the program's own
    // directory.
    QString folder = QCoreApplication::applicationDirPath() + "/../bundles";

private:
    static inline const QString prefix = "bundles/";
};

} // namespace sandbox
