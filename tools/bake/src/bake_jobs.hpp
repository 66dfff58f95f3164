#pragma once
// One job per output: what each is made from (its digest) and how it is made.
#include <filesystem>
#include <string>
#include <vector>

#include "atlas_packer.hpp"
#include "figure_row.hpp"
#include "goods_sheet.hpp"
#include "icon_set.hpp"
#include "interface_sheet.hpp"
#include "job_pool.hpp"
#include "sound_sheet.hpp"

namespace bake {

constexpr int ATLAS_PAGE = 2048;

/// The baker's own files (stamps, scratch, sound levels, the contact sheet) live beside the assets folder,
/// not in it, so that none of them ships: build/assets gets build/assets-work.
std::filesystem::path WorkFolder(const std::filesystem::path& out);

/// The whole file, or empty when it cannot be read.
std::string ReadFile(const std::filesystem::path& file);
/// Writes text beside the file and renames it into place.
void WriteText(const std::filesystem::path& file, const std::string& text);
/// A figure's digest: its row, its icon's drawing and the figure recipe.
uint64_t DigestOf(const FigureRow& desc, const std::string& document);

/// One figure's job, from its drawing: an icon of the set or, for a doll, our own.
Job FigureJob(const FigureRow& desc, std::string document, const std::filesystem::path& out);
std::vector<Job> FigureJobs(const std::vector<FigureRow>& figures, const IconSet& icons,
                            const std::filesystem::path& out);
/// Also gives each picture's digest, which its atlas is made from.
std::vector<Job> InterfaceJobs(const std::vector<InterfacePicture>& pictures, const IconSet& icons,
                               const std::filesystem::path& out, std::vector<uint64_t>& digests);
/// Pictures written as files of their own, each under the path its name gives.
std::vector<Job> LoosePictureJobs(const std::vector<InterfacePicture>& pictures, const IconSet& icons,
                                  const std::filesystem::path& out);
/// Also gives each good's digest, which the goods atlas is made from.
std::vector<Job> GoodsJobs(const std::vector<Good>& goods, const IconSet& icons, const std::filesystem::path& out,
                           std::vector<uint64_t>& digests);
/// `kind` is "Tunes" or "Effects": the folder under Audio/.
/// Each writes its levels (name, peak and RMS in dB) to levels/<name>.tsv in the work folder.
std::vector<Job> SoundJobs(const std::vector<SoundRow>& sounds, const std::string& kind,
                           const std::filesystem::path& out);
Job AtlasJob(const std::string& name, std::vector<AtlasEntry> entries, uint64_t inputs,
             const std::filesystem::path& out);

}  // namespace bake
