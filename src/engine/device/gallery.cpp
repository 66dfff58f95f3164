/*
 * Stores pictures as PNG files in a gallery folder and lists the ones that can be decoded. Every
 * path starts from Folder, which is the override when one is set and otherwise a subfolder of the
 * user's pictures directory. Saving and listing both go through IsPicture, which decodes the whole
 * image instead of going by the file name. Failures come back as an empty result or false, with
 * the reason in the optional error text.
 */
#include "engine/device/gallery.hpp"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <fmt/format.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string& GalleryFolderOverride() {
    static std::string folder;
    return folder;
}

std::string GalleryHomeDir() {
    const char* home = std::getenv("HOME");
    return home && *home ? home : ".";
}

// XDG_PICTURES_DIR="$HOME/Pictures" in the user's user-dirs.dirs; only $HOME is ever expanded there.
std::string PicturesDir() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is ignored, and the .config folder under the home directory is
    // used instead.
    const std::string dirs =
        (config && *config == '/' ? std::string(config) : GalleryHomeDir() + "/.config") + "/user-dirs.dirs";
    std::ifstream in(dirs);
    for (std::string line; std::getline(in, line);) {
        if (!line.starts_with("XDG_PICTURES_DIR=")) continue;
        std::string value = line.substr(line.find('=') + 1);
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        // With HOME set to /home/ann, the value $HOME/Bilder becomes /home/ann/Bilder; 5 is the
        // length of "$HOME".
        if (value.starts_with("$HOME")) value = GalleryHomeDir() + value.substr(5);
        // A value that is still not an absolute path is passed over, and the search goes on to the
        // next line and finally to the default.
        if (!value.empty() && value.front() == '/') return value;
    }
    return GalleryHomeDir() + "/Pictures";
}

// Dropping dots and slashes keeps the name from leaving the folder: "../My cat" becomes "Mycat". A
// name with nothing left becomes "Picture", and a long one is cut to 64 characters. The loop reads
// unsigned chars because isalnum is undefined for negative values.
std::string SafePictureName(const std::string& name) {
    std::string safe;
    for (unsigned char c : name)
        if (std::isalnum(c) || c == '-' || c == '_') safe += char(c);
    return safe.empty() ? "Picture" : safe.substr(0, 64);
}

constexpr uint8_t PNG_SIGNATURE[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

}  // namespace

std::string Gallery::Folder() {
    if (!GalleryFolderOverride().empty()) return GalleryFolderOverride();
    return PicturesDir() + "/" + FOLDER_NAME;
}

void Gallery::SetFolder(std::string folder) {
    GalleryFolderOverride() = std::move(folder);
}

bool Gallery::IsPicture(const std::vector<uint8_t>& bytes, std::string* error) {
    if (bytes.empty()) {
        if (error) *error = "the file is empty";
        return false;
    }
    // The stream reads straight from the vector without a copy, so the bytes must stay alive until
    // decoding ends. The 1 passed to IMG_Load_RW makes it close the stream, also on failure, so
    // there is nothing to free here but the surface.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    SDL_Surface* surface = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!surface) {
        if (error) *error = fmt::format("it is not a picture ({})", IMG_GetError());
        return false;
    }
    const bool sized = surface->w > 0 && surface->h > 0;
    SDL_FreeSurface(surface);
    if (!sized && error) *error = "the picture has no pixels";
    return sized;
}

bool Gallery::IsPicture(const std::string& file, std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (error) *error = fmt::format("{} cannot be read", file);
        return false;
    }
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    // A file of zero bytes opens normally and is turned down by the overload, with its own
    // message.
    return IsPicture(bytes, error);
}

std::optional<std::pair<int, int>> Gallery::PictureSize(const std::string& file) {
    SDL_Surface* surface = IMG_Load(file.c_str());
    if (!surface) return std::nullopt;
    const std::pair size{surface->w, surface->h};
    SDL_FreeSurface(surface);
    return size;
}

std::optional<std::string> Gallery::SavePng(const std::vector<uint8_t>& png, const std::string& name,
                                            std::string* error) {
    // The size is tested first, because std::equal would otherwise read past the end of a short
    // vector.
    const bool signed_png = png.size() > sizeof PNG_SIGNATURE &&
                            std::equal(std::begin(PNG_SIGNATURE), std::end(PNG_SIGNATURE), png.begin());
    std::string why;
    if (!signed_png || !IsPicture(png, &why)) {
        // The reason is empty when the signature did not match, since decoding was then not tried;
        // a valid JPEG therefore gets the general message.
        if (error) *error = why.empty() ? "the bytes are not a PNG picture" : why;
        return std::nullopt;
    }
    const std::string folder = Folder();
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        if (error) *error = fmt::format("cannot make {}: {}", folder, ec.message());
        return std::nullopt;
    }
    const std::string base = SafePictureName(name);
    std::string path = fmt::format("{}/{}.png", folder, base);
    // If cat.png exists the next tries are "cat (2).png", then "cat (3).png". An error from exists
    // counts as not found and ends the loop.
    for (int n = 2; fs::exists(path, ec); ++n) path = fmt::format("{}/{} ({}).png", folder, base, n);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    // Closed before the check, so that a write error that shows up when the buffer is flushed,
    // such as a full disk, is seen too. The partial file is then removed.
    out.close();
    if (!out.good()) {
        fs::remove(path, ec);
        if (error) *error = fmt::format("cannot write {}", path);
        return std::nullopt;
    }
    return path;
}

std::vector<std::string> Gallery::Pictures() {
    std::vector<std::pair<fs::file_time_type, std::string>> found;
    std::error_code ec;
    // If the folder does not exist, the error code form gives an end iterator instead of throwing,
    // and the list is empty.
    for (const auto& entry : fs::directory_iterator(Folder(), ec)) {
        if (!entry.is_regular_file(ec)) continue;
        const std::string path = entry.path().string();
        // Each file is read and decoded in full, so the cost of a call grows with the folder.
        if (IsPicture(path)) found.emplace_back(entry.last_write_time(ec), path);
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        // Equal times fall back to the path, so the order is the same from call to call.
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    std::vector<std::string> pictures;
    for (auto& [when, path] : found) pictures.push_back(std::move(path));
    return pictures;
}

}  // namespace engine
