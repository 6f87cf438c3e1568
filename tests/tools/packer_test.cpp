/*
 * Packs small asset trees made in memory and inspects what is written: the manifest, the set of
 * files and their bytes. It also checks that a bad description stops the packing before any
 * output, and that a synthesised sound decodes to the right pitch.
 */
#include "bundle_packer/pack_error.h"
#include "bundle_packer/served_tree.h"
#include "bundle_packer/synthesiser.h"
#include "platform/mixer.h"
#include "support/printers.h"
#include "ui/bundles/bundle_manifest.h"

#include <QTemporaryDir>

using testing::ElementsAre;

namespace {

// Returns the English Android branch alone. The caller owns `out`, so two calls can pack into the
// same folder one after the other.
packer::FileSet pack(const packer::FileSet& assets, const QString& out)
{
    const QTemporaryDir folder;
    packer::writeFolder(folder.path(), assets);
    packer::packBundles(folder.path(), out);
    return packer::readFolder(out + "/en/Android");
}

TEST(Packer, ListsIndirectDependenciesRepeatsItsBytesAndDropsWhatIsGone)
{
    const QTemporaryDir out;
    packer::FileSet assets{
        {"a/bundle.json", R"({"name": "a", "aliases": ["scene/a"], "dependencies": ["b"]})"},
        {"b/bundle.json", R"({"name": "b", "dependencies": ["c"]})"},
        {"c/bundle.json", R"({"name": "c"})"},
        {"c/one.txt", "1"},
        {"c/two.txt", "2"},
    };
    const packer::FileSet first = pack(assets, out.path());
    // `a` names only `b`; `c` has to be found through `b`. The lookup goes by the alias, which
    // must lead to the same entry.
    EXPECT_THAT(json::parse<BundleManifest>(first["Android"])->bundles["scene/a"].dependencies, ElementsAre("b", "c"));

    assets.remove("a/bundle.json");
    // Packs into the folder of the first run, so the files of `a` are there and have to be
    // removed.
    const packer::FileSet second = pack(assets, out.path());
    EXPECT_THAT(second.keys(), ElementsAre("Android", "b", "b.manifest", "c", "c.manifest"));
    EXPECT_EQ(second["c"], first["c"]);
}

TEST(Packer, RefusesABadDescriptionAndWritesNothing)
{
    const QTemporaryDir out;
    for (const char* description : {
             R"({"name": "../a"})",
             R"({"name": "a", "dependencies": ["a"]})",
             R"({"name": "a", "dependencies": ["absent"]})",
             R"({"name": "a", "aliases": ["a/inner"]})",
             R"({"name": "a", "scenes": "Lobby"})",
             "{",
         }) {
        EXPECT_THROW(pack({{"a/bundle.json", description}}, out.path()), packer::PackError) << description;
    }
    // Reads the whole output folder, which all the refused descriptions shared, so a single file
    // left by one of them fails here.
    EXPECT_TRUE(packer::readFolder(out.path()).isEmpty());
}

TEST(Packer, SynthesisesSoundsThatTheMixerPlays)
{
    const auto score = packer::parseScore(json::parseValue(R"({"tracks": [{"notes": "A4"}]})").toObject());
    const QByteArray wav = packer::synthesise(score);
    const Mixer::Samples samples = Mixer::decodeWav(wav);
    // Stops here if there is less than a second of sound, since the loop below would read past the
    // end.
    ASSERT_GE(samples.size(), Mixer::sampleRate);

    int cycles = 0;
    // Counts the upward zero crossings in one second of samples, which is the pitch in hertz: 440
    // for A4. The margin of 2 allows for the edges of the note.
    for (int i = 1; i < Mixer::sampleRate; ++i)
        cycles += samples[i - 1] < 0 && samples[i] >= 0;
    EXPECT_NEAR(cycles, 440, 2);
    // A plain WAV header has 44 bytes, so 40 cut it short and must give no samples.
    EXPECT_TRUE(Mixer::decodeWav(wav.left(40)).isEmpty());
}

} // namespace
