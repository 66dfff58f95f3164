#pragma once
// Brings an old save over. The first generation of the game kept its progress in a plain text file of
// "key,value" lines ("savefile" in the data folder); the first start of this one on such a device moves
// each entry into the preference store, with its kind guessed from the value, saves, and only then
// deletes the file. A file that cannot be read stays where it is and the game starts without it.
#include <string>
#include <utility>
#include <vector>

namespace knickets {

class QFAndroidPrefs {
public:
    static constexpr const char* FILE_NAME = "savefile";

    /// Hands the migration to the preference facade, which runs it in its first Init.
    static void Install();
    /// Once per run: checks for an old save.
    static void Init();
    /// Migrates when the store has never been saved by a 1.0 or later version.
    static void Load();
    /// Moves the file's entries into the store; true when there was a file and it has gone over.
    static bool Migrate();

    /// Lines "key<sep>value", cut at the first separator ("|" when the text holds one, else ","), in
    /// file order; a key given twice keeps its first place and its last value.
    static std::vector<std::pair<std::string, std::string>> GetLegacyDict(const std::string& data);
    static std::string FilePath();

    // What the facade forwards to the store.
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static int GetInt(const std::string& key, int defValue = 0);
    static void SetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key, float defValue = 0);
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key, const std::string& defValue = "");
    static void SetString(const std::string& key, const std::string& value);
    static void ClearPlayerPrefs();
    /// False when the store could not be written.
    static bool Save();

private:
    static inline bool configured = false;
};

}  // namespace knickets
