// One bundle, on its way or mounted. Its files are at :/bundles/<name>/ for as long as anybody holds it.
#pragma once

#include "ui/bundles/bundle_manifest.h"

#include <QObject>

#include <memory>

class AssetBundle : public QObject {
public:
    explicit AssetBundle(QString name) : name(std::move(name)) {}
    ~AssetBundle() override;

    // A relative path of plain characters, which cannot leave the address or folder that it is joined to.
    static bool isSafeName(const QString& name);

    // Sets the error when the bytes are not a bundle.
    void mount(const QByteArray& bytes);
    bool isMounted() const { return !m_bytes.isEmpty(); }
    BundleContents contents() const;

    const QString name;
    double progress = 0; // 0 to 1
    QString error;

private:
    QString root() const { return "/bundles/" + name; }

    QByteArray m_bytes;
};

// A bundle with everything that it depends on.
class BundleSet {
public:
    // The wanted bundle comes first.
    explicit BundleSet(QList<std::shared_ptr<AssetBundle>> bundles = {}) : m_bundles(std::move(bundles)) {}

    const AssetBundle& wanted() const { return *m_bundles.first(); }
    bool isMounted() const;
    // The first failure, or empty.
    QString error() const;
    // Every bundle counts alike, whatever its size.
    int percent() const;

    // Pictures are drawn only when they are shown, so what is made from a bundle needs it for as long as it lives.
    void keepFor(QObject* user) const;

private:
    QList<std::shared_ptr<AssetBundle>> m_bundles;
};
