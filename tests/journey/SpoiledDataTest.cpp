#include <fstream>

#include "amf/Marker.h"
#include "amf/Output.h"
#include "support/app/AppTest.h"

namespace quorvo {
namespace {

namespace fs = std::filesystem;

/// The most that the process has held at once, as the system counts it.
double peakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

/// Under the sanitizers memory is padded and held back, and says nothing of a phone's.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kMemoryIsTelling = false;
#else
constexpr bool kMemoryIsTelling = true;
#endif

/// A phone ends an app that grows much beyond what its home screen takes.
void expectPeakBelow150Megabytes() {
    if (!kMemoryIsTelling) return;
    const double peak = peakResidentMegabytes();
    testing::Test::RecordProperty("peak_MB", std::to_string(peak));
    EXPECT_LT(peak, 150) << "peak " << peak << " MB";
}

void inlineText(amf::Output& output, std::string_view text) {
    output.u29(text.size() << 1 | 1);
    output.text(text);
}

/// A typed object with one member, spelled out: `0A`, its traits, the class and the member's names.
void beginObject(amf::Output& output, std::string_view className, std::string_view member) {
    output.u8(static_cast<std::uint8_t>(amf::Marker::Object));
    output.u29(1 << 4 | 0b0011);
    inlineText(output, className);
    inlineText(output, member);
}

/// An object of `envelope` whose only member `list` holds `count` records of `record`, each of which has one member,
/// `text`: the same 100,000 characters, spelled out once and referred to ever after. Four bytes a record.
Bytes referringObject(std::string_view envelope, std::string_view list, std::string_view record, std::string_view text,
                      std::size_t count) {
    amf::Output output;
    beginObject(output, envelope, list);
    output.u8(static_cast<std::uint8_t>(amf::Marker::Array));
    output.u29(count << 1 | 1);
    inlineText(output, "");
    beginObject(output, record, text);
    output.u8(static_cast<std::uint8_t>(amf::Marker::String));
    inlineText(output, std::string(100'000, 'x'));
    // The record's traits come second in their table, and the long text fifth among the strings.
    const Bytes again{0x0A, 1 << 2 | 1, 0x06, 4 << 1};
    for (std::size_t i = 1; i < count; ++i) output.append(again);
    return output.joined();
}

/// A reply to the call of that response name, holding `value`.
Bytes replyPacket(const std::string& responseName, const Bytes& value) {
    amf::Output output;
    const auto name = [&](std::string_view text) {
        output.u16(static_cast<std::uint16_t>(text.size()));
        output.text(text);
    };
    output.u16(3);
    output.u16(0);
    output.u16(1);
    name(responseName + "/onResult");
    name("null");
    output.u32(static_cast<std::uint32_t>(value.size() + 1));
    output.u8(static_cast<std::uint8_t>(amf::Marker0::Amf3));
    output.append(value);
    return output.joined();
}

class SpoiledData : public AppTest {
protected:
    /// About 3 MB that would take 70 GB if each reference were copied freely.
    void spoil(const std::string& method, std::string_view envelope, std::string_view record, std::string_view text) {
        gateway.answerPacket(method, [=](const std::string& responseName) {
            return replyPacket(responseName, referringObject(envelope, "result", record, text, 700'000));
        });
    }
    fs::path folder() const { return *options.dataDir / "DaduQuorvo"; }
};

TEST_F(SpoiledData, ANewsReplyThatRefersToOneTextOverAndOverFailsAsWhenOffline) {
    spoil("getAllSocialNews", "QuorvoAPI.r_AllSocialNews", "QuorvoAPI.i_AllSocialNews", "descrizione");
    launchToHome();
    openSection("E");
    EXPECT_THAT(log, testing::HasSubstr("getAllSocialNews: the data would take too much memory"));
    EXPECT_TRUE(shown("fallito_mc"));
    EXPECT_FALSE(shown("caricamento_mc"));
    EXPECT_FALSE(shown("social_selector_mc"));
    tap("myBack_btn");
    EXPECT_EQ(actualView(), "DashBoard");
    expectPeakBelow150Megabytes();
}

TEST_F(SpoiledData, AGalleryReplyThatRefersToOneTextOverAndOverFailsAsWhenOffline) {
    spoil("getGalleryImageByCodiceUnivoco", "QuorvoAPI.Entity.Web.r_GalleryImage",
          "QuorvoAPI.Entity.Web.i_GalleryImage", "NicknameAutore");
    launchToHome();
    openSection("D");
    EXPECT_THAT(log, testing::HasSubstr("getGalleryImageByCodiceUnivoco: the data would take too much memory"));
    EXPECT_THAT(texts("Gallery/descrizione_txt"), testing::IsEmpty());
    back();
    EXPECT_EQ(actualView(), "DashBoard");
    expectPeakBelow150Megabytes();
}

TEST_F(SpoiledData, ADatabaseFileThatRefersToOneTextOverAndOverIsSetAsideAndLogged) {
    const Bytes spoiled =
        referringObject("QuorvoMobileDB", "mySocialNews", "QuorvoAPI.i_AllSocialNews", "descrizione", 1'000'000);
    fs::create_directories(folder());
    std::ofstream(folder() / "QuorvoDB_114_008.txt", std::ios::binary)
        .write(reinterpret_cast<const char*>(spoiled.data()), static_cast<std::streamsize>(spoiled.size()));

    launchToHome();
    EXPECT_EQ(actualView(), "DashBoard");
    EXPECT_THAT(log, testing::HasSubstr("ERROR EOF FormatError the data would take too much memory"));
    EXPECT_EQ(fs::file_size(folder() / "QuorvoDB_114_008.txt.unreadable-1"), spoiled.size());
    EXPECT_TRUE(live().mySocialNews.empty());
    EXPECT_TRUE(stored()->mySocialNews.empty());
    const auto logs = std::count_if(
        fs::directory_iterator(folder()), fs::directory_iterator(),
        [](const fs::directory_entry& file) { return file.path().filename().string().starts_with("logs_"); });
    EXPECT_EQ(logs, 1);
    expectPeakBelow150Megabytes();
}

}  // namespace
}  // namespace quorvo
