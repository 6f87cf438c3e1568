/*
 * Registers bundle bytes with Qt's resource system straight from memory and unregisters them when
 * the last holder lets go. A bundle starts empty and becomes either mounted or failed; a BundleSet
 * reads those states for a whole group.
 */
#include "ui/bundles/asset_bundle.h"

#include "platform/data_folder.h"

#include <QResource>

namespace {

// registerResource is given no length, so shorter data must be turned away before Qt reads past
// its end.
constexpr qsizetype resourceHeaderSize = 20;

const uchar* dataOf(const QByteArray& bytes)
{
    return reinterpret_cast<const uchar*>(bytes.constData());
}

} // namespace

AssetBundle::~AssetBundle()
{
    if (isMounted()) {
        QResource::unregisterResource(dataOf(m_bytes), root());
        noteResourcesChanged();
    }
}

bool AssetBundle::isSafeName(const QString& name)
{
    // Each segment must begin with a word character, so "a/b.png" passes while "/a" and "a/../b"
    // do not.
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(R"(\w[\w.-]*(/\w[\w.-]*)*)"));
    return pattern.match(name).hasMatch();
}

void AssetBundle::mount(const QByteArray& bytes)
{
    // Under a root of its own, so that no bundle can put a layout among the program's.
    if (bytes.size() < resourceHeaderSize || !QResource::registerResource(dataOf(bytes), root())) {
        error = name + " is not a valid asset bundle.";
        return;
    }
    // Qt keeps using the registered address. This assignment shares the buffer rather than copying
    // it, so the destructor can unregister the same pointer.
    m_bytes = bytes;
    noteResourcesChanged();
    progress = 1;
}

BundleContents AssetBundle::contents() const
{
    return json::parse<BundleContents>(readFile(u':' + root() + "/bundle.json")).value_or(BundleContents());
}

bool BundleSet::isMounted() const
{
    return std::ranges::all_of(m_bundles, &AssetBundle::isMounted);
}

QString BundleSet::error() const
{
    for (const auto& bundle : m_bundles) {
        if (!bundle->error.isEmpty())
            return bundle->error;
    }
    return {};
}

int BundleSet::percent() const
{
    double sum = 0;
    for (const auto& bundle : m_bundles)
        sum += bundle->progress;
    // Two bundles at 1 and 0.25 give int(100 * 1.25 / 2), which is 62.
    return int(100 * sum / double(m_bundles.size()));
}

void BundleSet::keepFor(QObject* user) const
{
    // The property owns a copy of the set; a later call on the same object replaces it and lets
    // the former set go.
    user->setProperty("bundles", QVariant::fromValue(*this));
}
