// Observable values: events on real changes only, stored kinds that save once per change, and
// look-ups by "Class.Property".
#include "framework/observable/observable.hpp"

#include <cmath>
#include <limits>

#include "framework/observable/observable_pref.hpp"
#include "framework/singleton/singleton.hpp"
#include "framework_fixture.hpp"

using namespace knickets;
using engine::Preferences;

namespace {

// The gap between 1 and 5 is deliberate test data: StoredKindsLoadSilently stores 3, which no name
// covers, and 5, which is Silly.
enum class Mood { Calm = 0, Happy = 1, Silly = 5 };

/// A wallet that offers its values to the registry, as the currency manager does.
class Wallet : public Singleton<Wallet> {
public:
    ObservablePrefInt Gems{"Wallet_Gems", 3};
    Observable<float> Shine{0.5f};
    Observable<int>* missing = nullptr;
};

// Gems and Shine are offered by member pointer, the other two by functions, so that one can yield
// null and one can throw. NoInstance is registered without an instance getter to reach that error
// as well. Each test that calls this must unregister both names again.
void RegisterWallet() {
    ObservableRegistry::Register<Wallet>("Wallet")
        .Instance([] { return Wallet::Instance(); })
        .Property("Gems", &Wallet::Gems)
        .Property("Shine", &Wallet::Shine)
        .Property("Missing", [](Wallet& w) -> ObservableBase* { return w.missing; })
        .Property("Broken", [](Wallet&) -> ObservableBase* { throw std::runtime_error("unreadable"); });
    ObservableRegistry::Register<Wallet>("NoInstance");
}

}  // namespace

using ObservableTest = FrameworkTest;

TEST_F(ObservableTest, OnlyRealChangesReachObservers) {
    Observable<float> level(1.f);
    std::vector<std::string> heard;
    // The text is read inside the observer, so "first 2.5" also proves that the new value is in
    // place before observers run.
    level.AddObserver([&] { heard.push_back("first " + level.ToString()); });
    const int second = level.AddObserver([&] { heard.push_back("second"); });
    level = 1.f;
    level = 2.5f;
    // Removal goes by the number AddObserver returned; the first observer stays, which is why only
    // "first nan" follows.
    level.RemoveObserver(second);
    level = std::numeric_limits<float>::quiet_NaN();
    // NaN never equals itself, so a plain comparison would report a change here. The expected list
    // holds a single "first nan", so NaN after NaN must count as unchanged.
    level = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(heard, (std::vector<std::string>{"first 2.5", "second", "first nan"}));
    EXPECT_TRUE(std::isnan(static_cast<float>(level)));

    Observable<engine::DateTime> when(engine::DateTime(2026, 1, 1, 0, 0, 0, engine::DateKind::Utc));
    int dateChanges = 0;
    when.AddObserver([&] { ++dateChanges; });
    when = engine::DateTime(2026, 1, 1, 0, 0, 0, engine::DateKind::Local);
    EXPECT_EQ(dateChanges, 0) << "the same instant in another kind is no change";
}

TEST_F(ObservableTest, TextForms) {
    EXPECT_EQ(Observable<bool>(true).ToString(), "True");
    EXPECT_EQ(Observable<bool>(false).ToString(), "False");
    EXPECT_EQ(Observable<int>(-4).ToString(), "-4");
    EXPECT_EQ(Observable<float>(0.25f).ToString(), "0.25");
    EXPECT_EQ(Observable<std::string>("Pip").ToString(), "Pip");
    // Only the hour is given, so minutes and seconds are zero and still appear in the text.
    EXPECT_EQ(Observable<engine::DateTime>(engine::DateTime(2026, 3, 2, 15)).ToString(), "2026-03-02 15:00:00");
}

TEST_F(ObservableTest, StoredValueWritesAndFlushesOncePerRealChange) {
    ObservablePrefInt coins("Coins", 10);
    EXPECT_EQ(coins.Value(), 10);
    EXPECT_FALSE(Preferences::Has("Coins")) << "creating it writes nothing";
    EXPECT_FALSE(Preferences::Has(QFPlayerPrefs::LAST_SAVED_DATE));

    std::vector<std::string> seenByLater;
    // Each entry holds the stored number, whether the save date exists, and whether changes are
    // still unsaved. "11 1 0" therefore means 11 is stored, the date is stamped and nothing waits
    // to be flushed by the time an observer hears of it.
    coins.AddObserver([&] {
        seenByLater.push_back(std::to_string(Preferences::GetInt("Coins", -1)) + " " +
                              std::to_string(Preferences::Has(QFPlayerPrefs::LAST_SAVED_DATE)) + " " +
                              std::to_string(Preferences::HasUnsavedChanges()));
    });
    // Assigning the default is no change, so the key stays absent; a value that was never changed
    // leaves no trace in the store.
    coins = 10;
    EXPECT_FALSE(Preferences::Has("Coins"));
    coins = 11;
    coins = 11;
    coins = 14;
    EXPECT_EQ(seenByLater, (std::vector<std::string>{"11 1 0", "14 1 0"})) << "stored, stamped and flushed first";

    // After reopening, a default of 0 is offered, so reading 14 can only come from what was
    // flushed.
    Reopen();
    EXPECT_EQ(ObservablePrefInt("Coins", 0).Value(), 14);
}

TEST_F(ObservableTest, StoredKindsLoadSilently) {
    ObservablePrefBool music("Music", true);
    EXPECT_TRUE(music.Value());
    EXPECT_FALSE(Preferences::Has("Music"));
    // An explicit save writes even though nothing changed, and true is stored as the integer 1.
    music.Save();
    EXPECT_EQ(Preferences::GetInt("Music", -1), 1);

    // The keys are written before the observables are built, so each constructor finds a stored
    // value that differs from its default.
    QFPlayerPrefs::SetInt("Mood", 5);
    QFPlayerPrefs::SetInt("Odd", 3);
    QFPlayerPrefs::SetString("Name", "Pip");
    QFPlayerPrefs::SetFloat("Volume", 0.5f);
    int events = 0;
    ObservablePrefEnum<Mood> mood("Mood", Mood::Calm);
    ObservablePrefEnum<Mood> odd("Odd", Mood::Calm);
    ObservablePrefString name("Name", "");
    ObservablePrefFloat volume("Volume", 1);
    // The value read below is already Silly without any event, so the single event counted comes
    // from the assignment of Happy.
    mood.AddObserver([&] { ++events; });
    EXPECT_EQ(mood.Value(), Mood::Silly);
    EXPECT_EQ(static_cast<int>(odd.Value()), 3) << "a number without a name reads back as that number";
    EXPECT_EQ(name.Value(), "Pip");
    EXPECT_EQ(volume.Value(), 0.5f);
    mood = Mood::Happy;
    EXPECT_EQ(events, 1);
    EXPECT_EQ(Preferences::GetInt("Mood"), 1);

    ObservablePrefDateTime last("Last", engine::DateTime(2026, 1, 1, 0, 0, 0, engine::DateKind::Local));
    // The date is given as local time but stored as the text of the same instant in UTC, so the
    // stored text doesn't depend on the device's time zone.
    last = engine::DateTime(2026, 2, 1, 8, 0, 0, engine::DateKind::Local);
    EXPECT_EQ(QFPlayerPrefs::GetString("Last"),
              engine::DateTime(2026, 2, 1, 8, 0, 0, engine::DateKind::Local).ToUniversal().ToString());
}

TEST_F(ObservableTest, DictionaryMakesEachKeyOnce) {
    QFPlayerPrefs::SetInt("Q_bake", 2);
    ObservablePrefDictionary<ObservablePrefInt, int> tiers("Q_", 0);
    ObservablePrefDictionary<ObservablePrefInt, int> other("T_", 0);
    // Comparing addresses shows that a second look-up returns the same object, so observers
    // attached through one look-up are there for the next.
    EXPECT_EQ(&tiers["bake"], &tiers["bake"]);
    EXPECT_EQ(tiers["bake"].Value(), 2);
    // The prefix is joined to the key, so "swim" is stored as Q_swim here and as T_swim in the
    // other dictionary, and the two don't overwrite each other.
    tiers["swim"] = 4;
    other["swim"] = 7;
    EXPECT_EQ(Preferences::GetInt("Q_swim"), 4);
    EXPECT_EQ(Preferences::GetInt("T_swim"), 7);
    // Only bake and swim were asked for; the repeated look-ups of bake added nothing.
    EXPECT_EQ(tiers.Size(), 2u);
}

TEST_F(ObservableTest, FindByClassAndProperty) {
    RegisterWallet();
    // Turns a failed look-up into its message text, so that the errors can be compared as plain
    // strings.
    const auto message = [](auto&& find) -> std::string {
        try {
            find();
        } catch (const std::exception& e) {
            return e.what();
        }
        return "no error";
    };
    // No Wallet has been added yet, so the registered getter yields null; the same path works once
    // the component exists below.
    EXPECT_EQ(message([] { Observable<int>::Find("Wallet.Gems"); }), "Property (Instance) in (Wallet) was null");

    Root("Bank").Add<Wallet>();
    Wallet::Instance()->Gems = 9;
    // Find hands back the wallet's own member and not a copy, so a change made through it reaches
    // the wallet's observers. Gems is an ObservablePrefInt and is found as its plain
    // Observable<int> form.
    EXPECT_EQ(&Observable<int>::Find("Wallet.Gems"), &Wallet::Instance()->Gems);
    EXPECT_EQ(Observable<int>::Find("Wallet.Gems").Value(), 9);
    EXPECT_EQ(&Observable<float>::Find("Wallet.Shine"), &Wallet::Instance()->Shine);

    // Each row fails at a different stage: splitting the text at the dot, finding the type,
    // finding its instance getter, finding the property, reading it, and casting it. In the Broken
    // row the getter's own message, "unreadable", is not passed on; a fixed text that speaks of
    // the Instance property replaces it.
    const struct {
        const char* parameter;
        const char* error;
    } cases[] = {
        {"WalletGems", "Parameter must be of the form (Type.Property)"},
        {"Purse.Gems", "Type (Purse) not defined"},
        {"NoInstance.Gems", "No public static property (Instance) found in (NoInstance)"},
        {"Wallet.Pearls", "No property (Pearls) found in (Wallet)"},
        {"Wallet.Missing", "Property (Missing) in (Wallet) was null"},
        {"Wallet.Broken", "Property (Instance) in (Wallet) could not be cast to (Wallet)"},
        {"Wallet.Shine",
         "Property (Shine) in (Wallet) of type (Observable<float>) could not be cast to "
         "(Observable<int>)"},
    };
    for (const auto& c : cases) EXPECT_EQ(message([&] { Observable<int>::Find(c.parameter); }), c.error) << c.parameter;
    // A null parameter is rejected with an exception type of its own, apart from the malformed
    // text in the table.
    EXPECT_THROW(Observable<int>::Find(nullptr), std::invalid_argument);
    EXPECT_THROW(Observable<int>::Find("Wallet.Missing"), MissingObjectError);
    EXPECT_THROW(Observable<int>::Find("Wallet.Shine"), InvalidCastError);
    // The registry is reached through static calls and not owned by the fixture, so the names are
    // taken out here to keep them from later tests.
    ObservableRegistry::Unregister("Wallet");
    ObservableRegistry::Unregister("NoInstance");
}
