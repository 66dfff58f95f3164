// The old saves' typed map survives its own text form, except where that form cannot hold a value.
#include "framework/prefs/xml_dictionary.hpp"

#include <gtest/gtest.h>

using namespace knickets;

// Writes texts, ints and floats out as XML, builds a second dictionary from that text and compares
// the two, then checks how differing keys are reported. Each kind is stored apart, so one key can
// hold a text and an int at once and neither replaces the other.
TEST(XMLDictionaryTest, TextFormRoundTrips) {
    XMLDictionary dict;
    dict.SetString("player_name", "Bea & <Lou>");
    dict.SetString("empty", "");
    dict.SetInt("total_coins", 42);
    dict.SetString("total_coins", "forty-two");
    dict.SetFloat("progress", 0.5f);

    const std::string xml = dict.ToXMLString();
    EXPECT_EQ(xml.find("<?xml"), std::string::npos);
    EXPECT_LT(xml.find("<string name=\"total_coins\""), xml.find("<int name=\"total_coins\" value=\"42\""))
        << "texts first, and a key in two kinds is written twice";
    EXPECT_LT(xml.find("<int"), xml.find("<float name=\"progress\" value=\"0.5\""));

    const XMLDictionary back(xml);
    EXPECT_EQ(back.GetString("player_name"), "Bea & <Lou>");
    EXPECT_EQ(back.GetInt("total_coins"), 42);
    EXPECT_EQ(back.GetString("total_coins"), "forty-two");
    EXPECT_FLOAT_EQ(back.GetFloat("progress"), 0.5f);
    EXPECT_FALSE(back.HasKey("empty")) << "an empty text has no text node to read back";
    // total_coins comes back in both of its kinds, so the lost empty text is the only difference.
    EXPECT_EQ(XMLDictionary::ReturnChangedKeys(dict, back), std::vector<std::string>{"empty"});
    EXPECT_FALSE(XMLDictionary("<map><int name=").HasKey("anything")) << "a torn text reads as empty";
}

TEST(XMLDictionaryTest, ChangedKeysAreListedOnce) {
    XMLDictionary a, b;
    a.SetInt("coins", 1);
    b.SetInt("coins", 1);
    EXPECT_TRUE(XMLDictionary::ReturnChangedKeys(a, b).empty());
    a.SetString("name", "Bea");
    b.SetString("name", "Lou");
    b.SetInt("name", 3);
    b.SetFloat("only_in_b", 2);
    a.DeleteKey("coins");
    // name differs both as a text and as an int but is listed once; coins counts as changed
    // because only b still holds it.
    EXPECT_EQ(XMLDictionary::ReturnChangedKeys(a, b), (std::vector<std::string>{"name", "coins", "only_in_b"}));
    a.DeleteAll();
    EXPECT_FALSE(a.HasKey("name"));
}
