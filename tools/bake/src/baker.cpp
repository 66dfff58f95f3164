#include "baker.hpp"

#include <fmt/format.h>

#include <chrono>
#include <set>
#include <tuple>

#include "bake_error.hpp"
#include "bake_jobs.hpp"
#include "contact_sheet.hpp"
#include "doll_sheet.hpp"
#include "figure_painter.hpp"
#include "figure_sheet.hpp"
#include "font_coverage.hpp"
#include "goods_sheet.hpp"
#include "hasher.hpp"
#include "icon_set.hpp"
#include "interface_sheet.hpp"
#include "job_pool.hpp"
#include "promo_clip.hpp"
#include "recipes.hpp"
#include "sound_sheet.hpp"
#include "term_accessors.hpp"
#include "term_sheet.hpp"
#include "whole_stamp.hpp"
#include "word_list.hpp"

namespace bake {

namespace fs = std::filesystem;

namespace {
bool Report(const std::string& stage, const StageReport& report, bool quiet) {
    for (const std::string& error : report.errors) fmt::print(stderr, "{}\n", error);
    if (!quiet && report.errors.empty())
        fmt::print(stderr, "bake: {}: {} baked, {} already fresh\n", stage, report.baked, report.fresh);
    return report.errors.empty();
}
}  // namespace

namespace {
// The term sheets and the catalogue's terms, checked together; none when the content has no term sheets.
std::vector<TermRow> ReadAllTerms(const fs::path& content, const std::vector<FigureRow>& figures,
                                  const FontCoverage* fonts) {
    if (!fs::is_directory(content / "terms")) return {};
    std::vector<TermRow> terms = ReadTermSheets(content / "terms", fonts);
    for (TermRow& term : CatalogueTerms(figures)) terms.push_back(std::move(term));
    CheckUniqueKeys(terms);
    CheckTeamTerms(terms, figures, (content / "terms/teams.tsv").string());
    GenerateAccessors(terms);  // two keys that would share an accessor stop here too
    return terms;
}

// Each file of a content folder with that extension (sheets unless said), copied whole into a folder of the assets.
void CopyFolder(const fs::path& folder, const fs::path& targetFolder, const std::string& stage, std::vector<Job>& jobs,
                const char* extension = ".tsv") {
    if (!fs::is_directory(folder)) return;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != extension) continue;
        const fs::path target = targetFolder / entry.path().filename();
        const std::string text = ReadFile(entry.path());
        jobs.push_back({stage + "-" + entry.path().stem().string(),
                        Hasher().Add(BANK_RECIPE).Add(text).Value(),
                        {target},
                        [text, target] { WriteText(target, text); }});
    }
}

// Every job of both stages, planned from the checked sheets before anything is baked.
struct Plan {
    std::vector<Job> pictures;  // tunes, effects, figures and interface pictures, independent of one another
    std::vector<Job> atlases;   // read what the first stage wrote
};

Plan MakePlan(const BakeOptions& options, const IconSet& icons) {
    const IconKnown known = [&](const std::string& name) { return icons.Has(name); };
    const std::vector<FigureRow> figures = ReadFigureSheets(options.content / "figures", known);
    const std::vector<InterfacePicture> interface =
        ReadInterfaceSheet(options.content / "interface/pictures.tsv", options.content / "svg", known);
    const std::vector<SoundRow> tunes = ReadTuneSheet(options.content / "tunes/tunes.tsv");
    const std::vector<SoundRow> effects = ReadEffectSheet(options.content / "sfx/effects.tsv");
    const fs::path& out = options.out;

    Plan plan;
    // Tunes first: each takes longest, so they start while the pictures fill the other threads.
    plan.pictures = SoundJobs(tunes, "Tunes", out);
    for (Job& job : SoundJobs(effects, "Effects", out)) plan.pictures.push_back(std::move(job));
    for (Job& job : FigureJobs(figures, icons, out)) plan.pictures.push_back(std::move(job));
    // The dolls act beside the figures; the actors' sheet shows every one that does, to be looked over.
    std::vector<FigureRow> actors;
    for (const FigureRow& desc : figures)
        if (desc.actor) actors.push_back(desc);
    Hasher allActors;
    allActors.Add(CATALOGUE_RECIPE);
    if (const fs::path sheet = options.content / "dolls/dolls.tsv"; fs::exists(sheet)) {
        for (const Doll& doll : ReadDollSheet(sheet, options.content / "svg")) {
            std::string document = ReadFile(doll.drawing);
            allActors.Add(DigestOf(doll.desc, document));
            plan.pictures.push_back(FigureJob(doll.desc, std::move(document), out));
            actors.push_back(doll.desc);
        }
    }
    std::vector<uint64_t> interfaceDigests;
    for (Job& job : InterfaceJobs(interface, icons, out, interfaceDigests)) plan.pictures.push_back(std::move(job));

    Hasher allFigures;
    allFigures.Add(CATALOGUE_RECIPE);
    for (const FigureRow& desc : figures) allFigures.Add(DigestOf(desc, icons.Document(desc.icon))).Add(desc.name);
    plan.atlases.push_back(
        {"catalogue", allFigures.Value(), {out / "CSVKnickets"}, [text = CatalogueText(figures), out] {
             WriteText(out / "CSVKnickets", text);
         }});
    for (const FigureRow& desc : actors) allActors.Add(desc.id);
    plan.atlases.push_back(
        {"actor-sheet", allActors.Add(allFigures.Value()).Value(), {WorkFolder(out) / "actors.png"}, [actors, out] {
             WriteContactSheet(actors, out, WorkFolder(out) / "actors.png");
         }});
    plan.atlases.push_back(
        {"contact-sheet", allFigures.Value(), {WorkFolder(out) / "contact-sheet.png"}, [figures, out] {
             WriteContactSheet(figures, out, WorkFolder(out) / "contact-sheet.png");
         }});

    if (fs::is_directory(options.content / "terms")) {
        const FontCoverage fonts = FontCoverage::Load(out / "Fonts");
        const std::string table = TermTableText(ReadAllTerms(options.content, figures, &fonts));
        plan.pictures.push_back(
            {"terms", Hasher().Add(TERMS_RECIPE).Add(table).Value(), {out / "Terms/terms.tsv"}, [table, out] {
                 WriteText(out / "Terms/terms.tsv", table);
             }});
    }

    // Sound banks, shop records and the levelling sheet are sheets the game reads as they are.
    CopyFolder(options.content / "banks", out / "Banks", "bank", plan.pictures);
    CopyFolder(options.content / "stores", out / "StoreSettings", "stores", plan.pictures);
    CopyFolder(options.content / "levels", out / "Sheets", "levels", plan.pictures);

    // The sticker editor's packs, brushes and backgrounds, and their pictures, which load with the shop.
    if (const fs::path sheet = options.content / "stationery/pictures.tsv"; fs::exists(sheet))
        for (Job& job :
             LoosePictureJobs(ReadInterfaceSheet(sheet, options.content / "stationery/svg", known), icons, out))
            plan.pictures.push_back(std::move(job));
    CopyFolder(options.content / "stationery", out / "Stationery", "stationery", plan.pictures);

    // Quests and trophies, likewise.
    CopyFolder(options.content / "sheets", out / "Sheets", "sheet", plan.pictures);

    // The promotion's clip, small and large, from one of our dolls.
    if (const fs::path doll = options.content / "svg/doll-posy.svg"; fs::exists(doll)) {
        const std::string document = ReadFile(doll);
        for (const auto& [name, width, height] :
             {std::tuple{"promo-640x360.gif", 640, 360}, std::tuple{"promo-1280x800.gif", 1280, 800}}) {
            const fs::path target = out / "Promo" / name;
            plan.pictures.push_back({std::string("promo-") + name,
                                     Hasher().Add(PROMO_RECIPE).Add(document).Add(uint64_t(width)).Value(),
                                     {target},
                                     [document, target, width, height] {
                                         const std::vector<uint8_t> gif = PromoClip(document, width, height);
                                         WriteText(target, std::string(gif.begin(), gif.end()));
                                     }});
        }
    }

    // The shops' previews, recorded from their games and committed; the game plays them as they are.
    CopyFolder(options.content / "previews", out / "GIFs", "preview", plan.pictures, ".gif");

    // The words a name may not hold, with their digit spellings, from the pinned package.
    const std::string blocked = BlockedWordsText(options.packages);
    plan.pictures.push_back(
        {"blocked-words", Hasher().Add(WORDS_RECIPE).Add(blocked).Value(), {out / "Words/blocked.txt"}, [blocked, out] {
             WriteText(out / "Words/blocked.txt", blocked);
         }});

    Hasher interfaceInputs;
    std::vector<AtlasEntry> interfaceEntries;
    for (size_t i = 0; i < interface.size(); ++i) {
        interfaceInputs.Add(interfaceDigests[i]);
        AtlasEntry entry{interface[i].name, InterfaceFile(out, interface[i].name), {}};
        std::copy(std::begin(interface[i].border), std::end(interface[i].border), entry.border);
        interfaceEntries.push_back(entry);
    }
    plan.atlases.push_back(AtlasJob("Interface", std::move(interfaceEntries), interfaceInputs.Value(), out));

    // Goods for the shop windows, when the content has them.
    if (const fs::path sheet = options.content / "goods/goods.tsv"; fs::exists(sheet)) {
        const std::vector<Good> goods = ReadGoodsSheet(sheet, known);
        std::vector<uint64_t> goodsDigests;
        for (Job& job : GoodsJobs(goods, icons, out, goodsDigests)) plan.pictures.push_back(std::move(job));
        Hasher goodsInputs;
        std::vector<AtlasEntry> goodsEntries;
        for (size_t i = 0; i < goods.size(); ++i) {
            goodsInputs.Add(goodsDigests[i]);
            goodsEntries.push_back({goods[i].name, GoodFile(out, goods[i].name), {}});
        }
        plan.atlases.push_back(AtlasJob("Goods", std::move(goodsEntries), goodsInputs.Value(), out));
    }
    std::vector<AtlasEntry> figureEntries;
    for (const FigureRow& desc : figures) figureEntries.push_back({desc.id, FilesOf(out, desc.id).small, {}});
    plan.atlases.push_back(AtlasJob("Figures", std::move(figureEntries), allFigures.Value(), out));
    return plan;
}

// Files the bake writes that no job claims any more (a figure renumbered, a sound dropped) are removed, so
// nothing stale ships. Atlas pages are left to their atlas, which knows how many it wrote.
void Prune(const fs::path& out, const std::vector<fs::path>& outputs) {
    std::set<fs::path> keep(outputs.begin(), outputs.end());
    std::error_code ec;
    for (const char* folder :
         {"Knickets", "Interface", "Goods", "Audio", "Backgrounds", "Stickers", "Brushes", "GIFs"}) {
        std::vector<fs::path> stale;
        for (const auto& entry : fs::recursive_directory_iterator(out / folder, ec))
            if (entry.is_regular_file() && !keep.count(entry.path())) stale.push_back(entry.path());
        for (const fs::path& file : stale) fs::remove(file, ec);
    }
    // A figure that stopped acting leaves an empty rig folder; removing a folder only succeeds when it is empty.
    for (const auto& entry : fs::directory_iterator(out / "Knickets/Rig", ec)) fs::remove(entry.path(), ec);
}

std::vector<fs::path> OutputsOf(const Plan& plan) {
    std::vector<fs::path> outputs;
    for (const auto* stage : {&plan.pictures, &plan.atlases})
        for (const Job& job : *stage) outputs.insert(outputs.end(), job.outputs.begin(), job.outputs.end());
    return outputs;
}
}  // namespace

int Bake(const BakeOptions& options) {
    const auto start = std::chrono::steady_clock::now();
    try {
        const fs::path iconsJson = options.packages / "@iconify-json/fluent-emoji/icons.json";
        const WholeStamp whole(WorkFolder(options.out) / "stamps");
        const uint64_t digest = WholeStamp::Digest(options.content, {iconsJson, WordPackageFile(options.packages)});
        if (whole.Fresh(digest)) {
            if (!options.quiet) fmt::print(stderr, "bake: nothing changed\n");
            return 0;
        }
        fs::create_directories(options.out);
        const StampBook stamps(WorkFolder(options.out) / "stamps");
        const JobPool pool(options.workers > 0 ? options.workers : JobPool::DefaultWorkers(), options.quiet);
        Plan plan = MakePlan(options, IconSet::Load(iconsJson));
        const std::vector<fs::path> outputs = OutputsOf(plan);
        if (!Report("pictures and sounds", pool.Run("pictures and sounds", std::move(plan.pictures), stamps),
                    options.quiet))
            return 1;
        if (!Report("atlases", pool.Run("atlases", std::move(plan.atlases), stamps), options.quiet)) return 1;
        Prune(options.out, outputs);
        whole.Record(digest, outputs);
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

int WriteTermAccessors(const BakeOptions& options, const fs::path& folder) {
    try {
        // Icons are the bake's business; here only the figures' ids, names and teams matter.
        const auto anyIcon = [](const std::string&) { return true; };
        const std::vector<FigureRow> figures = ReadFigureSheets(options.content / "figures", anyIcon);
        WriteAccessors(GenerateAccessors(ReadAllTerms(options.content, figures, nullptr)), folder);
    } catch (const std::exception& e) {
        fmt::print(stderr, "{}\n", e.what());
        return 1;
    }
    return 0;
}

}  // namespace bake
