#include "baker.hpp"

#include <fmt/format.h>

#include <chrono>
#include <fstream>

#include "bake_error.hpp"
#include "contact_sheet.hpp"
#include "figure_painter.hpp"
#include "figure_sheet.hpp"
#include "hasher.hpp"
#include "icon_set.hpp"
#include "job_pool.hpp"
#include "recipes.hpp"

namespace bake {

namespace fs = std::filesystem;

namespace {
void WriteText(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    const fs::path part = file.string() + ".part";
    std::ofstream(part, std::ios::binary) << text;
    fs::rename(part, file);
}

uint64_t DigestOf(const FigureSpec& s, const std::string& document) {
    return Hasher()
        .Add(FIGURE_RECIPE)
        .Add(s.id)
        .Add(s.rarity)
        .Add(fmt::format("{} {} {} {} {} {} {}", s.hue, s.faceX, s.faceY, s.mouth, s.eyes, s.iris, s.actor))
        .Add(document)
        .Value();
}

std::vector<Job> FigureJobs(const std::vector<FigureSpec>& figures, const IconSet& icons, const fs::path& out) {
    std::vector<Job> jobs;
    for (const FigureSpec& spec : figures) {
        std::string document = icons.Document(spec.icon);
        const FigureFiles files = FilesOf(out, spec.id);
        std::vector<fs::path> outputs = {files.large, files.small, files.silhouette};
        if (spec.actor) outputs.push_back(files.rigFolder / "rig.json");
        const uint64_t digest = DigestOf(spec, document);
        jobs.push_back({"figure-" + spec.id, digest, std::move(outputs),
                        [spec, document = std::move(document), out] { BakeFigure(spec, document, out); }});
    }
    return jobs;
}

bool Report(const std::string& stage, const StageReport& report, bool quiet) {
    for (const std::string& error : report.errors) fmt::print(stderr, "{}\n", error);
    if (!quiet && report.errors.empty())
        fmt::print(stderr, "bake: {}: {} baked, {} already fresh\n", stage, report.baked, report.fresh);
    return report.errors.empty();
}
}  // namespace

int Bake(const BakeOptions& options) {
    const auto start = std::chrono::steady_clock::now();
    try {
        fs::create_directories(options.out);
        const StampBook stamps(options.out);
        const JobPool pool(options.workers > 0 ? options.workers : JobPool::DefaultWorkers(), options.quiet);

        const IconSet icons = IconSet::Load(options.packages / "@iconify-json/fluent-emoji/icons.json");
        const IconKnown known = [&](const std::string& name) { return icons.Has(name); };
        const std::vector<FigureSpec> figures = ReadFigureSheets(options.content / "figures", known);

        std::vector<Job> first = FigureJobs(figures, icons, options.out);
        if (!Report("pictures and sounds", pool.Run("pictures and sounds", std::move(first), stamps), options.quiet))
            return 1;

        WriteText(options.out / "CSVKnickets", CatalogueText(figures));
        std::vector<Job> second;
        Hasher all;
        all.Add(CATALOGUE_RECIPE);
        for (const FigureSpec& spec : figures) all.Add(DigestOf(spec, icons.Document(spec.icon))).Add(spec.name);
        second.push_back({"contact-sheet", all.Value(), {options.out / "contact-sheet.png"}, [&] {
                              WriteContactSheet(figures, options.out, options.out / "contact-sheet.png");
                          }});
        if (!Report("atlases", pool.Run("atlases", std::move(second), stamps), options.quiet)) return 1;
    } catch (const std::exception& e) {
        fmt::print(stderr, "{}\n", e.what());
        return 1;
    }
    if (!options.quiet) {
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        fmt::print(stderr, "bake: done in {:.1f} s\n", seconds);
    }
    return 0;
}

}  // namespace bake
