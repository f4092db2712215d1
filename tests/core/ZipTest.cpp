#include "framework/core/utilities/Zip.h"
#include "support/GameTest.h"

namespace com::Ostavel::HalcyraFramework {
namespace {

class Archives : public GameTest {
protected:
    /// Runs a script with Python's own ZIP library on "archive.zip", which it knows as `z`.
    void RunPython(char mode, const std::string& script) {
        WriteFile("script.py",
                  fmt::format("import zipfile\nwith zipfile.ZipFile('archive.zip', '{}') as z: {}", mode, script));
        ASSERT_EQ(std::system(fmt::format("cd '{}' && /usr/bin/python3 script.py", dataFolder.string()).c_str()), 0);
    }
    Bytes Pack(const std::string& script) {
        RunPython('w', script);
        return ReadFile("archive.zip");
    }
};

TEST_F(Archives, HoldDeflatedFilesByNameAlone) {
    WriteFile("one/a.gd", Bytes(1000, 'a'));
    WriteFile("two/b.gd", "");
    WriteFile("out/a.gd", "old");
    Zip::Compress(dataFolder / "archive.zip", {dataFolder / "one/a.gd", dataFolder / "two/b.gd"});
    RunPython('r',
              "assert z.namelist() == ['a.gd', 'b.gd'] and not z.testzip() and z.infolist()[0].compress_type == 8");

    Zip::Decompress(ReadFile("archive.zip"), dataFolder / "out");
    EXPECT_EQ(ReadFile("out/a.gd"), Bytes(1000, 'a'));
    EXPECT_EQ(ReadFile("out/b.gd"), "");

    EXPECT_THROW(Zip::Compress(dataFolder / "archive.zip", {dataFolder / "missing.gd"}), std::runtime_error);
    Zip::Compress(dataFolder / "archive.zip", {});
    RunPython('r', "assert not z.namelist()");
}

TEST_F(Archives, NeverWriteOutsideTheFolder) {
    const std::string absolute = dataFolder / "absolute.gd";
    // Names are taken as they stand or not at all, as a journal's are: plain components only.
    Zip::Decompress(Pack("[z.writestr(n, 'x') for n in ('../up.gd', 'a/../../down.gd', '" + absolute +
                         "', 'a/../near.gd', './dot.gd', 'a//b.gd', 'line\\n.gd', 'in.gd')]"),
                    dataFolder / "out");
    EXPECT_TRUE(HasFile("out/in.gd"));
    for (const char* name : {"up.gd", "down.gd", "absolute.gd", "out/near.gd", "out/dot.gd", "out/a/b.gd", "out/a"})
        EXPECT_FALSE(HasFile(name)) << name;
    EXPECT_EQ(CountLogged("an entry of the archive is left out"), 7);
}

// Every archive that is packed can be read back, or none is packed: before, the packer took more files, and more
// bytes together, than the reader unpacks, so that such a saved game could never be loaded.
TEST_F(Archives, PackNothingThatTheirReaderRefuses) {
    std::vector<std::filesystem::path> many;
    for (int i = 0; i < 1025; ++i)
        many.push_back(dataFolder / fmt::format("many/{}.gd", i));
    for (const std::filesystem::path& file : many)
        WriteFile(file.lexically_relative(dataFolder).string(), "x");
    // Saves that deflate to next to nothing: 25 of the largest that the game writes.
    std::vector<std::filesystem::path> large;
    for (int i = 0; i < 25; ++i) {
        large.push_back(dataFolder / fmt::format("large/{}.gd", i));
        WriteFile(large.back().lexically_relative(dataFolder).string(), "");
        std::filesystem::resize_file(large.back(), Files::MaxSize);
    }
    for (const auto& files : {many, large}) {
        std::filesystem::remove(dataFolder / "archive.zip");
        try {
            Zip::Compress(dataFolder / "archive.zip", files);
        } catch (const std::runtime_error&) {
            EXPECT_FALSE(HasFile("archive.zip"));
            continue;
        }
        EXPECT_NO_THROW(Zip::Read(ReadFile("archive.zip"))) << files.size() << " files";
    }
}

TEST_F(Archives, ADamagedOneChangesNothing) {
    const Bytes sound = Pack("z.writestr('a.gd', 'new'); z.writestr('b.gd', 'payload')");
    Bytes flipped = sound;
    flipped[flipped.find("payload")] ^= 1;
    const Bytes bomb = Pack("z.writestr('a.gd', 'new'); z.writestr('b.gd', bytes(9 << 20), zipfile.ZIP_DEFLATED)");

    WriteFile("out/a.gd", "old");
    for (const Bytes& archive : {Bytes(), Bytes("no archive"), sound.substr(0, sound.size() - 30), flipped, bomb}) {
        EXPECT_THROW(Zip::Decompress(archive, dataFolder / "out"), std::runtime_error);
        EXPECT_EQ(ReadFile("out/a.gd"), "old");
    }
}

}
}
