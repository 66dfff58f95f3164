// Change sets, their merging, and the save in flight that survives the end of the process.
#include "backend/server_save.hpp"
#include "backend_fixture.hpp"

using namespace Quillfen::Networking;
using namespace Quillfen::Networking::UserData;
using backend_test::LoopbackBackend;
using backend_test::Settings;

TEST(ChangeSets, AnEmptySetHasItsStoredForm) {
    // Compares the whole text, so the order of the members and the empty containers count too. The
    // plain mode writes no type tags.
    EXPECT_EQ(
        ToJson(QFRequestUserDataChanges{}, JsonMode::Plain),
        R"({"changes":{"integers":{},"floats":{},"strings":{},"TotalPrefs":0},"deleteKeys":[],"fullReplace":false,"clientVersion":0})");
    QFUserDataCollection values;
    values.SetString("level", "12");
    values.SetString("name", "Pip & <Co>");
    // Numbers kept as text are read back as integers: "12" gives 12, while "Pip & <Co>" is no
    // number and gives the default.
    EXPECT_EQ(values.GetInt("level", -1), 12);
    EXPECT_EQ(values.GetInt("name", -1), -1);
    // The float getter does not convert the same text and falls back to its default.
    EXPECT_EQ(values.GetFloat("level", -1.f), -1.f);
    EXPECT_NE(values.ConvertToPlist().find("\t\t<key>name</key>\n\t\t<string>Pip &amp; &lt;Co&gt;</string>\n"),
              std::string::npos);
    const std::string empty = QFUserDataCollection{}.ConvertToPlist();
    // Pins the layout of an empty property list by its six line breaks.
    EXPECT_EQ(std::count(empty.begin(), empty.end(), '\n'), 6);
}

TEST(ChangeSets, LaterValuesAndDeletionsWin) {
    QFRequestUserDataChanges earlier, later;
    // Three cases in one merge: "both" is set twice, "deletedLater" is set and then deleted,
    // "setLater" is deleted and then set.
    earlier.changes->SetInt("both", 1);
    earlier.changes->SetInt("deletedLater", 1);
    earlier.deleteKeys->push_back("setLater");
    later.changes->SetInt("both", 2);
    later.changes->SetInt("setLater", 3);
    later.deleteKeys->push_back("deletedLater");
    earlier.Merge(later);
    EXPECT_EQ(earlier.changes->GetInt("both", 0), 2);
    EXPECT_EQ(earlier.changes->GetInt("setLater", 0), 3);
    EXPECT_FALSE(earlier.changes->HasKey("deletedLater"));
    // Setting a key later also takes it off the list of deletions, so only "deletedLater" is left
    // there; otherwise "setLater" would be both set and deleted.
    EXPECT_EQ(*earlier.deleteKeys, (std::vector<std::string>{"deletedLater"}));
}

class ServerSaves : public BackendTest {};

TEST_F(ServerSaves, AnUnfinishedSaveIsSentAgainWithTheNextOne) {
    // Captured by reference, so the second save below gets a different answer from the same
    // server.
    std::string reply = R"("{\"serverVersion\":8}")";
    LoopbackBackend backend([&](const auto&) { return LoopbackBackend::Envelope(reply); });
    UseSettings(Settings(backend.Url()));
    QFRequestUserDataChanges unfinished;
    unfinished.changes->SetInt("gems", 5);
    unfinished.changes->SetInt("keys", 1);
    // Stands for a process that ended in mid-save: its change set is still stored under the
    // in-progress key.
    engine::Preferences::SetString(ServerSave::SAVE_IN_PROGRESS_PREF, ToJson(unfinished, JsonMode::Plain));

    QFRequestUserDataChanges newer;
    newer.changes->SetInt("gems", 6);
    newer.clientVersion = 7;
    // A failed save would store -2, so it cannot pass for a version or for no answer yet.
    std::optional<int> version;
    // Constructing the object is enough to merge and send. The stored set counts as the earlier
    // one: keys 1 is carried over, gems 5 gives way to 6, and the version is the newer set's 7.
    ServerSave save(
        newer, [&](bool ok, int v) { version = ok ? v : -2; }, nullptr);
    EXPECT_EQ(save.ChangeSet().changes->GetInt("keys", 0), 1);
    EXPECT_EQ(save.ChangeSet().changes->GetInt("gems", 0), 6);
    EXPECT_EQ(save.ChangeSet().clientVersion, 7);
    ASSERT_TRUE(PumpUntil([&] { return version.has_value(); }));
    EXPECT_EQ(*version, 8);
    // The merged set is what goes over the wire, gems 6 and keys 1 in one request, not two saves
    // in a row.
    EXPECT_NE(
        backend.Requests()[0].body.find(
            R"("body":{"$type":"Quillfen.Networking.UserData.QFRequestUserDataChanges, QFNetShared","changes":{"$type":"Quillfen.Networking.UserData.QFUserDataCollection, QFNetShared","integers":{"$type":"System.Collections.Generic.Dictionary`2[[System.String, mscorlib],[System.Int32, mscorlib]], mscorlib","gems":6,"keys":1})"),
        std::string::npos);

    // A full replace sends only itself; a conflict hands the server's copy back.
    reply = R"("{\"serverData\":{\"integers\":{\"gems\":9}},\"serverVersion\":9}")";
    QFRequestUserDataChanges replace;
    replace.fullReplace = true;
    replace.changes->SetInt("coins", 1);
    std::optional<int> serverGems;
    // The answer now carries server data, so it arrives through the third argument; the ordinary
    // callback may be null.
    ServerSave full(replace, nullptr,
                    [&](const QFUserDataResponse& r) { serverGems = r.serverData->GetInt("gems", 0); });
    // The keys value of the earlier save must not leak into a full replace, which would write it
    // back to the server.
    EXPECT_FALSE(full.ChangeSet().changes->HasKey("keys"));
    ASSERT_TRUE(PumpUntil([&] { return serverGems.has_value(); }));
    EXPECT_EQ(*serverGems, 9);
}
