/*
 * Turns checked sheet rows into jobs, each with a name, a digest of what it is made from, the
 * files it writes and a function that makes them. The functions run after the builders have
 * returned, so they capture copies of rows, drawings and paths. Interface and goods builders also
 * hand back their digests, which the caller folds into the inputs of AtlasJob, so a changed
 * picture changes its atlas too. The small file helpers here are shared with the rest of the
 * baker.
 */
#include "bake_jobs.hpp"

#include <fmt/format.h>

#include <fstream>

#include "bake_error.hpp"
#include "figure_painter.hpp"
#include "hasher.hpp"
#include "recipes.hpp"
#include "sound_render.hpp"

namespace bake {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are on disk, so digests and copies match the file.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

namespace {
// The first font that exists wins. It is looked up inside a running sound job, so planning a bake
// does not need one installed.
fs::path SoundFont() {
    for (const char* file : {"/usr/share/sounds/sf3/MuseScore_General.sf3", "/usr/share/sounds/sf2/FluidR3_GM.sf2"})
        if (fs::exists(file)) return file;
    throw BakeError("no General MIDI sound font: install musescore-general-soundfont-small");
}
}  // namespace

fs::path WorkFolder(const fs::path& out) {
    const fs::path absolute = fs::absolute(out).lexically_normal();
    // A trailing slash leaves the path without a filename, so "build/assets/" is first cut to
    // "build/assets" and both spellings give "build/assets-work".
    const fs::path clean = absolute.has_filename() ? absolute : absolute.parent_path();
    return clean.parent_path() / (clean.filename().string() + "-work");
}

void WriteText(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    const fs::path part = file.string() + ".part";
    // The stream is a temporary that closes at the end of this statement, so the text is flushed
    // before the rename puts it in place.
    std::ofstream(part, std::ios::binary) << text;
    fs::rename(part, file);
}

// Whatever BakeFigure comes to read from the row must be added here too, or a change to it would
// leave the digest as it was. The spaces in the format keep neighbouring numbers apart: 1 and 23
// differ from 12 and 3.
uint64_t DigestOf(const FigureRow& s, const std::string& document) {
    return Hasher()
        .Add(FIGURE_RECIPE)
        .Add(s.id)
        .Add(s.rarity)
        .Add(fmt::format("{} {} {} {} {} {} {}", s.hue, s.faceX, s.faceY, s.mouth, s.eyes, s.iris, s.actor))
        .Add(document)
        .Value();
}

Job FigureJob(const FigureRow& desc, std::string document, const fs::path& out) {
    const FigureFiles files = FilesOf(out, desc.id);
    std::vector<fs::path> outputs = {files.large, files.small, files.silhouette};
    // Rig parts are listed for actors alone. The bake's pruning goes by these lists, so a file
    // missing from them counts as stale and is deleted.
    if (desc.actor)
        for (const char* part : {"body.png", "face.png", "face-blink.png", "arm.png", "foot.png", "rig.json"})
            outputs.push_back(files.rigFolder / part);
    // Taken before the document is moved into the job's function below.
    const uint64_t digest = DigestOf(desc, document);
    return {"figure-" + desc.id, digest, std::move(outputs), [desc, document = std::move(document), out] {
                try {
                    BakeFigure(desc, document, out);
                } catch (const std::exception& e) {
                    Fail(desc.file, desc.line, e.what());  // say which row made the bad picture
                }
            }};
}

std::vector<Job> FigureJobs(const std::vector<FigureRow>& figures, const IconSet& icons, const fs::path& out) {
    std::vector<Job> jobs;
    for (const FigureRow& desc : figures) jobs.push_back(FigureJob(desc, icons.Document(desc.icon), out));
    return jobs;
}

// Appends one digest per picture in the order of pictures, because the caller pairs digest i with
// picture i when it builds the atlas.
std::vector<Job> InterfaceJobs(const std::vector<InterfacePicture>& pictures, const IconSet& icons, const fs::path& out,
                               std::vector<uint64_t>& digests) {
    std::vector<Job> jobs;
    for (const InterfacePicture& p : pictures) {
        // A row without an icon name uses its own drawing file.
        std::string document = p.icon.empty() ? ReadFile(p.drawing) : icons.Document(p.icon);
        // The border is left out because it goes into the atlas JSON, and AtlasJob hashes it
        // there.
        const uint64_t digest =
            Hasher().Add(ICON_RECIPE).Add(document).Add(uint64_t(p.size)).Add(uint64_t(p.hue)).Value();
        digests.push_back(digest);
        jobs.push_back(
            {"interface-" + p.name, digest, {InterfaceFile(out, p.name)}, [p, document = std::move(document), out] {
                 try {
                     BakeInterfacePicture(p, document, out);
                 } catch (const std::exception& e) {
                     Fail(p.file, p.line, e.what());
                 }
             }});
    }
    return jobs;
}

// Hashes the same inputs as InterfaceJobs but returns no digests, as no atlas gathers these
// pictures.
std::vector<Job> LoosePictureJobs(const std::vector<InterfacePicture>& pictures, const IconSet& icons,
                                  const fs::path& out) {
    std::vector<Job> jobs;
    for (const InterfacePicture& p : pictures) {
        std::string document = p.icon.empty() ? ReadFile(p.drawing) : icons.Document(p.icon);
        const uint64_t digest =
            Hasher().Add(ICON_RECIPE).Add(document).Add(uint64_t(p.size)).Add(uint64_t(p.hue)).Value();
        jobs.push_back({"loose-" + p.name, digest, {LooseFile(out, p.name)}, [p, document = std::move(document), out] {
                            try {
                                BakeLoosePicture(p, document, out);
                            } catch (const std::exception& e) {
                                Fail(p.file, p.line, e.what());
                            }
                        }});
    }
    return jobs;
}

std::vector<Job> GoodsJobs(const std::vector<Good>& goods, const IconSet& icons, const fs::path& out,
                           std::vector<uint64_t>& digests) {
    std::vector<Job> jobs;
    for (const Good& g : goods) {
        std::string document = icons.Document(g.icon);
        // The size constant itself is hashed, so changing TOPPER_SIZE alters the digests of
        // toppers and leaves other goods alone.
        const uint64_t digest = Hasher()
                                    .Add(GOOD_RECIPE)
                                    .Add(document)
                                    .Add(fmt::format("{} {}", g.hue, g.topper ? TOPPER_SIZE : GOOD_SIZE))
                                    .Value();
        digests.push_back(digest);
        jobs.push_back({"good-" + g.name, digest, {GoodFile(out, g.name)}, [g, document = std::move(document), out] {
                            try {
                                BakeGood(g, document, out);
                            } catch (const std::exception& e) {
                                Fail(g.file, g.line, e.what());
                            }
                        }});
    }
    return jobs;
}

// Any kind other than "Tunes" takes the effect recipe. The kind also starts the job's name, so a
// tune and an effect both called bell become "Tunes-bell" and "Effects-bell".
std::vector<Job> SoundJobs(const std::vector<SoundRow>& sounds, const std::string& kind, const fs::path& out) {
    std::vector<Job> jobs;
    for (const SoundRow& s : sounds) {
        const fs::path file = out / "Audio" / kind / (s.name + ".ogg");
        const uint64_t digest = Hasher()
                                    .Add(kind == "Tunes" ? TUNE_RECIPE : EFFECT_RECIPE)
                                    .AddFile(s.source)
                                    .Add(s.recipe)
                                    .Add(fmt::format("{} {}", s.bars, s.loop))
                                    .Value();
        jobs.push_back({kind + "-" + s.name, digest, {file}, [s, file, out] {
                            const Levels levels = BakeSound(s, SoundFont(), file, WorkFolder(out) / "scratch");
                            // An output stream does not create folders, so this one must exist
                            // before the levels are written.
                            fs::create_directories(WorkFolder(out) / "levels");
                            std::ofstream(WorkFolder(out) / "levels" / (s.name + ".tsv"))
                                << fmt::format("{}\t{:.1f}\t{:.1f}\n", s.name, levels.peakDb, levels.rmsDb);
                        }});
    }
    return jobs;
}

// Runs after the jobs that bake the entries' pictures, since WriteAtlas loads those files. Names
// and borders are hashed beside inputs, so editing only a border rewrites the atlas without
// touching the pictures' own digests.
Job AtlasJob(const std::string& name, std::vector<AtlasEntry> entries, uint64_t inputs, const fs::path& out) {
    Hasher digest;
    digest.Add(ATLAS_RECIPE).Add(inputs);
    for (const AtlasEntry& e : entries)
        digest.Add(e.name).Add(fmt::format("{} {} {} {}", e.border[0], e.border[1], e.border[2], e.border[3]));
    // Lists the first page alone, because the number of pages is not known until the pictures are
    // packed. WriteAtlas looks after the numbered ones itself.
    return {"atlas-" + name,
            digest.Value(),
            {out / "Atlases" / (name + ".json"), out / "Atlases" / (name + ".png")},
            [name, entries = std::move(entries), out] { WriteAtlas(name, entries, ATLAS_PAGE, out); }};
}

}  // namespace bake
