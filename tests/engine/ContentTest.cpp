/*
 * Mounts small YAML texts and files and checks what they become: nodes, assets, prefabs, actions,
 * cached trees and error messages. The types at the top describe their fields to the reader, and
 * ContentTest registers them by name before a test builds anything; several cases use the Lamp
 * template it mounts. The ContentCacheTest cases keep trees in a cache file, save it and read it
 * again, and a later case goes the same way through a mounted folder. The Json test reads and
 * writes a record through the same kind of Describe function.
 */
#include "engine/content/ContentCache.h"
#include "engine/content/Resources.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/ContentCheck.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"

#include <fstream>

namespace com::Ostavel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

enum class Fuel { Unknown = -15, Oil = 0, Tallow };

// A field that holds a Wick takes either kind below, since the text picks the class: {ShortWick:
// {}} or {LongWick: {length: 3}}.
struct Wick : Object {};
struct ShortWick : Wick {};
struct LongWick : Wick {
    static void Describe(Type<LongWick>& type) { type.Field("length", &LongWick::length); }
    int length = 0;
};

struct Maker : Asset {
    static void Describe(Type<Maker>& type) { type.Optional("partner", &Maker::partner).Field("fee", &Maker::fee); }
    Maker* partner = nullptr;
    int fee = 0;
};

// Flame has to be given, or reading fails with a missing field. Light records its arguments in
// lit, so a test sees which lantern was acted on and in what order.
struct Lantern : Behaviour {
    static void Describe(Type<Lantern>& type) {
        type.Field("flame", &Lantern::flame)
            .Field("burn", &Lantern::burn)
            .Field("fuel", &Lantern::fuel)
            .Field("wick", &Lantern::wick)
            .Optional("maker", &Lantern::maker)
            .Optional("spark", &Lantern::spark)
            .Action("Light", &Lantern::Light);
    }
    void Light(int taps) { lit.push_back(taps); }

    Handle<Node> flame;
    float burn = 30;
    Fuel fuel = Fuel::Oil;
    std::shared_ptr<Wick> wick;
    Maker* maker = nullptr;
    Prefab spark;
    std::vector<int> lit;
};

// Flip is written on the node beside Switch, not inside it. The texts don't mention lantern; it is
// filled with a Lantern found in the scene.
struct Switch : Behaviour {
    static void Describe(Type<Switch>& type) {
        type.NodeKey("flip", &Switch::OnFlip).FromScene("lantern", &Switch::lantern);
    }
    Event<> OnFlip;
    Handle<Lantern> lantern;
};

struct Order {
    static void Describe(Type<Order>& type) {
        type.Field("name", &Order::name).Field("weight", &Order::weight).Field("counts", &Order::counts);
    }
    std::string name = "none";
    float weight = 0;
    std::vector<std::int64_t> counts;
};

class ContentTest : public EngineTest {
protected:
    ContentTest() {
        Types::Register<ShortWick>("ShortWick");
        Types::Register<LongWick>("LongWick");
        Types::Register<Maker>("Maker");
        Types::Register<Lantern>("Lantern");
        Types::Register<Switch>("Switch");
        // Burn has to come from whoever uses the template, while room falls back to hall. $burn
        // stands for a whole value and ${room} is put into a longer text.
        Content::MountText("lights/Lamp.yaml", R"(
            params: {burn: required, room: hall}
            tag: in the ${room}
            Lantern: {flame: Glass/Flame, burn: $burn, wick: {LongWick: {length: 3}}}
            children: {Glass: {children: {Flame: {}, Soot: {}}}})");
    }
};

TEST_F(ContentTest, TemplatesComposeAndEachCopyPointsAtItsOwnNodes) {
    Node& root = Build(R"(
        children:
          A: {use: Lamp, with: {burn: 5}, Lantern: {spark: {use: Lamp, with: {burn: 1}}}}
          B:
            use: lights/Lamp
            with: {burn: 7, room: cellar}
            Lantern: {fuel: Unknown, wick: {ShortWick: {}}}
            children:
              Glass/Soot: ~
              Glass/Moth: {before: Flame}
              Glass/Flame: {at: [0, 4]})");
    const Lantern& a = *root.Find("A")->Get<Lantern>();
    const Lantern& b = *root.Find("B")->Get<Lantern>();

    EXPECT_EQ(a.flame, root.Find("A/Glass/Flame"));
    EXPECT_EQ(dynamic_cast<LongWick&>(*a.wick).length, 3);
    EXPECT_EQ(a.spark.Instantiate<Lantern>().burn, 1);

    EXPECT_EQ(b.burn, 7);
    EXPECT_EQ(b.fuel, Fuel::Unknown);
    EXPECT_EQ(b.GetNode().Tag(), "in the cellar");
    EXPECT_TRUE(dynamic_cast<ShortWick*>(b.wick.get()));
    // Soot is taken out with ~ and Moth goes before Flame, so Flame has index 1. Giving Flame a
    // position changes the node the template describes, and b.flame still points at it.
    EXPECT_EQ(b.flame->SiblingIndex(), 1);
    EXPECT_EQ(b.flame->LocalPosition().y, 4);
    EXPECT_FALSE(root.Find("B/Glass/Soot"));
}

TEST_F(ContentTest, ActionsFindTheirTargetsAboveByPathOrInTheScene) {
    // The text contains a closing bracket followed by a quote, which would end a raw string that
    // had no yaml mark.
    Node& root = Build(R"yaml(
        children:
          Far: {use: Lamp, with: {burn: 1}}
          Near:
            use: Lamp
            with: {burn: 1}
            children:
              Knob: {Switch: {}, flip: [Lantern.Light(1), "Far:Lantern.Light(2)", Lantern.Light(3)]})yaml");
    Lantern& far = *root.Find("Far")->Get<Lantern>();
    root.Find("Near/Knob")->Get<Switch>()->OnFlip.Raise();
    EXPECT_THAT(root.Find("Near")->Get<Lantern>()->lit, ElementsAre(1, 3));

    // This node has no Lantern above it, so both the action and the FromScene field turn to the
    // scene and find the one under Far.
    Switch& remote = *Build("{Switch: {}, flip: Lantern.Light(4)}").Get<Switch>();
    remote.OnFlip.Raise();
    EXPECT_THAT(far.lit, ElementsAre(2, 4));
    EXPECT_EQ(remote.lantern, &far);
}

TEST_F(ContentTest, AssetsAreSharedAndMayHaveCyclesAliasesAndEqualKeys) {
    Content::MountText("town/Makers.assets.yaml", R"(
        Ada: {alias: Guild, Maker: {partner: Bo, fee: 2}}
        Bo: {Maker: {partner: Ada}}
        Twin: {use: Ada, name: Ada, Maker: {fee: 9}})");
    Maker& ada = Resources::Get<Maker>("Ada");
    Maker& twin = Resources::Get<Maker>("town/Twin");
    EXPECT_EQ(ada.partner->partner, &ada);
    EXPECT_EQ(Resources::Find<Maker>("Guild"), &ada);
    // Twin is found by its key although its name is written as Ada. Its partner comes from Ada
    // through use, and the fee is its own.
    EXPECT_EQ(twin.AssetName(), "Ada");
    EXPECT_EQ(twin.partner, ada.partner);
    EXPECT_EQ(twin.fee, 9);
    EXPECT_FALSE(Resources::Find<Wick>("Ada"));

    // Reread puts the values of the text back into the same object, so the reference held here
    // shows them.
    ada.fee = 100;
    Resources::Reread(ada);
    EXPECT_EQ(ada.fee, 2);
}

TEST_F(ContentTest, EveryMistakeIsReportedWithItsFileAndLine) {
    // The position in this list is the number of the file: the text that uses Mistake13 has to
    // remain at index 13.
    const std::pair<std::string, std::string> mistakes[] = {
        {"Lantern: {flame: ., brun: 1}", "unknown field \"brun\""},
        {"Lantern: {}", "\"flame\" is missing"},
        {"Lantern: {flame: Nowhere}", "no node \"Nowhere\""},
        {"Lantern: {flame: ., burn: long}", "expected a number"},
        {"Lantern: {flame: ., fuel: Gas}", "none of Unknown, Oil, Tallow"},
        {"Lantern: {flame: ., maker: Nobody}", "Maker \"Nobody\""},
        {"Lantern: {flame: ., wick: Maker}", "this is no"},
        {"Lantern: {flame: ., spark: {Torch: {}}}", "unknown type \"Torch\""},
        {"{Switch: {}, flip: Lantern.Dim}", "no action \"Dim\""},
        {"{Switch: {}, flip: Lantern.Light}", "expected a whole number"},
        {"{use: Lamp}", "\"burn\" is missing"},
        {"{use: Lamp, with: {burn: 1, colour: red}}", "unknown parameter"},
        {"{use: Lump}", "unknown template"},
        {"{use: Mistake13}", "uses itself"},
        {"{children: {A/B: {}}}", "no \"A\" to go under"},
        {"{place: [1, 2]}", "unknown node key"},
        {"{at: [1, 2], at: [3, 4]}", "written twice"},
    };
    for (size_t i = 0; i < std::size(mistakes); ++i)
        Content::MountText(fmt::format("Mistake{}.yaml", i), "# A comment.\n" + mistakes[i].first);

    const std::vector<std::string> errors = CheckContent();
    // One error for each text, and none from Lamp, whose required parameter is no mistake until
    // something uses it.
    EXPECT_EQ(errors.size(), std::size(mistakes));
    for (size_t i = 0; i < std::size(mistakes); ++i) {
        EXPECT_THAT(errors, testing::Contains(testing::AllOf(testing::StartsWith(fmt::format("Mistake{}.yaml:2: ", i)),
                                                             HasSubstr(mistakes[i].second))));
    }
}

void WriteFile(const std::filesystem::path& path, std::string_view text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// Catches DataError alone; another exception goes through and fails the test.
std::string ErrorOf(const std::function<void()>& read) {
    try {
        read();
    } catch (const DataError& error) {
        return error.what();
    }
    return "no error";
}

TEST(ContentCacheTest, GivesBackTheSameTreeWithItsLinesForTheSameTextAlone) {
    // Holds what a cache could easily change: 1.50 with its last zero, a quoted number, a null, an
    // empty map and values on different lines.
    const std::string text = "a: 1.50\nb: [x, true, ~]\nc:\n  d: \"007\"\n  e: {}\n";
    const std::string shown = "content/T.yaml";
    const Data tree = Yaml::Parse(text, shown);
    const TemporaryFolder folder("content-cache");
    const auto path = folder / "kept";
    const std::uint64_t hash = ContentCache::Hash(text);
    {
        ContentCache cache(path);
        EXPECT_FALSE(cache.Holds("T.yaml", hash));
        cache.Keep("T.yaml", hash, tree);
        cache.Save();
    }
    const ContentCache reread(path);
    const std::optional<Data> kept = reread.Find("T.yaml", hash, &shown);
    ASSERT_TRUE(kept);
    EXPECT_EQ(Json::Write(*kept), Json::Write(tree));
    EXPECT_EQ(kept->At("a").AsText(), "1.50");
    EXPECT_EQ(ErrorOf([&] { kept->At("b").Items()[0].AsDouble(); }), "content/T.yaml:2: expected a number, not \"x\"");
    EXPECT_EQ(ErrorOf([&] { kept->At("c").At("e").At("f"); }), "content/T.yaml:5: \"f\" is missing");
    EXPECT_FALSE(reread.Find("T.yaml", ContentCache::Hash(text + " "), &shown));
    EXPECT_FALSE(reread.Find("U.yaml", hash, &shown));

    // A damaged cache is one that holds nothing.
    const auto size = std::filesystem::file_size(path);
    // The cuts go from long to short, since each one shortens the file left by the one before.
    for (const auto cut : {size - 1, size / 2, std::uintmax_t{3}}) {
        std::filesystem::resize_file(path, cut);
        EXPECT_FALSE(ContentCache(path).Find("T.yaml", hash, &shown)) << cut;
    }
}

TEST(ContentCacheTest, BelievesOnlyTheParserThatFilledIt) {
    // What an older parser made of the same text: the next build's parser may read it otherwise.
    const std::string text = "a: 1\n";
    const std::string shown = "content/T.yaml";
    const TemporaryFolder folder("content-cache");
    const auto path = folder / "kept";
    const std::uint64_t hash = ContentCache::Hash(text);
    {
        ContentCache older(path, "an older parser");
        // The tree says 2 where the text says 1, under the right hash, so the parser's name is the
        // one thing that can turn it down.
        older.Keep("T.yaml", hash, Yaml::Parse("a: 2\n", shown));
        older.Save();
    }
    // Shows that the file itself is good, so the refusals below come from the parser's name.
    EXPECT_TRUE(ContentCache(path, "an older parser").Holds("T.yaml", hash));
    const ContentCache now(path);
    EXPECT_FALSE(now.Holds("T.yaml", hash));
    EXPECT_FALSE(now.Find("T.yaml", hash, &shown));
    EXPECT_NE(ContentCache::ThisParser(), "an older parser");
}

TEST_F(ContentTest, AFolderMountedWithACacheMeansWhatItsFilesSayAfterEveryEdit) {
    // The folder's own name shows in the mistakes, so it stands inside one that is made anew.
    const TemporaryFolder root("cached-content");
    const auto folder = root / "cached-content";
    const auto cache = root / "cached-content.cache";
    std::filesystem::create_directory(folder);
    WriteFile(folder / "Jar.yaml", "tag: old\n");
    WriteFile(folder / "Shelf.templates.yaml", "Cup: {tag: cup}\nPlate:\n  place: 1\n");
    WriteFile(folder / "Broken.yaml", "tag: [1,\n");
    // Unmounting first drops the fixture's Lamp too, which leaves the folder as the only content
    // mounted here.
    const auto read = [&] {
        Content::UnmountAll();
        Content::Mount(folder, cache);
        return Prefab::Named("Jar").Instantiate().Tag() + " " + Prefab::Named("Cup").Instantiate().Tag();
    };
    const auto mistakes = [] {
        std::vector<std::string> errors = CheckContent();
        std::ranges::sort(errors);
        return errors;
    };

    EXPECT_EQ(read(), "old cup");
    const std::vector<std::string> firstMistakes = mistakes();
    EXPECT_THAT(firstMistakes, testing::Contains(testing::StartsWith("cached-content/Shelf.templates.yaml:3: ")));
    EXPECT_THAT(firstMistakes, testing::Contains(testing::StartsWith("cached-content/Broken.yaml:")));
    EXPECT_TRUE(std::filesystem::exists(cache));

    // This mount finds a cache in place and must give the same tags and the same mistakes, lines
    // included.
    EXPECT_EQ(read(), "old cup");
    EXPECT_EQ(mistakes(), firstMistakes);

    // The new text is as long as the old one, so the file's size alone wouldn't reveal the edit.
    WriteFile(folder / "Jar.yaml", "tag: new\n");
    EXPECT_EQ(read(), "new cup");
    std::filesystem::remove(folder / "Broken.yaml");
    EXPECT_EQ(read(), "new cup");
    EXPECT_EQ(mistakes().size(), firstMistakes.size() - 1);
}

TEST(JsonTest, RecordsRoundTripAndOutsideTextCannotHurt) {
    // The first count is 2^53 + 1, which a double can't hold, and the weight must come back as
    // 0.1, not as the longer digits of a float widened to double.
    const std::string text = R"({"name":"a \"b\"","weight":0.1,"counts":[9007199254740993,-1]})";
    EXPECT_EQ(ToJson(FromJson<Order>(text)), text);
    EXPECT_EQ(FromJson<Order>(R"({"other":1,"name":null})").name, "none");

    // The last text nests 100,000 deep and has to end in a DataError before recursion could use up
    // the stack.
    for (const std::string& bad : {std::string("{"), std::string("[]"), std::string(R"({"counts":[1.5]})"),
                                   std::string(R"({"weight":"1"})"), std::string(100'000, '[')})
        EXPECT_THROW(FromJson<Order>(bad), DataError) << bad.substr(0, 20);
}

}
}
