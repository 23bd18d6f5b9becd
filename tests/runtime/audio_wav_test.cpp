// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "runtime/audio/wav_writer.h"

namespace rt {
namespace {

namespace fs = std::filesystem;

// Checks WAV output at three levels: the encoded bytes, the file written from samples and the file
// rendered from a clip. ReadBytes returns a file unchanged, since binary mode and stream buffer
// iterators neither convert line ends nor skip spaces, so files can be compared byte for byte. The
// file tests work in a directory made for each test and removed afterwards.
std::vector<uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(AudioWav, HeaderAndSamples) {
    const std::vector<float> samples = {0.0f, 1.0f, -1.0f, 0.5f, 2.0f, -2.0f};
    // Numbers are stored low byte first. Six samples of two bytes make 12 bytes of data, and the
    // size near the start is 36 + 12 = 48. Full scale is 32767 both ways, so -1.0 becomes 01 80;
    // 0.5 rounds to 16384, and 2.0 and -2.0 are clamped to full scale.
    const std::vector<uint8_t> expected = {
        'R',  'I',  'F',  'F',  48,   0,    0,    0,    'W',  'A', 'V',
        'E',  'f',  'm',  't',  ' ',  16,   0,    0,    0,    1,   0,  // PCM
        2,    0,                                                       // channels
        0x44, 0xAC, 0,    0,                                           // 44100 Hz
        0x10, 0xB1, 2,    0,                                           // bytes a second: 44100 * 4
        4,    0,    16,   0,                                           // block align, bits
        'd',  'a',  't',  'a',  12,   0,    0,    0,    0,    0,   0xFF,
        0x7F, 0x01, 0x80, 0x00, 0x40, 0xFF, 0x7F, 0x01, 0x80,
    };
    EXPECT_EQ(EncodeWav(samples, 44100, 2), expected);
}

class AudioWavFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's own name in the path keeps tests apart when they run at the same time.
        dir = fs::temp_directory_path() /
              ("quorvik_wav_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(AudioWavFile, WritesThroughATemporaryFile) {
    const fs::path path = dir / "out.wav";
    const std::vector<float> samples = {0.25f, -0.25f};
    std::string error;
    ASSERT_TRUE(WriteWav(path.string(), samples, 22050, 1, &error)) << error;
    EXPECT_EQ(ReadBytes(path), EncodeWav(samples, 22050, 1));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);  // no leftovers
    // A missing parent directory is not created; the call fails and passes on the system's reason.
    EXPECT_FALSE(WriteWav((dir / "missing" / "out.wav").string(), samples, 22050, 1, &error));
    EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
    // Three channels are refused.
    EXPECT_FALSE(WriteWav(path.string(), samples, 22050, 3, &error));
}

TEST_F(AudioWavFile, RendersAClipForAGivenTime) {
    const fs::path path = dir / "clip.wav";
    const AudioClipPtr clip = AudioClip::Make("tone", std::vector<float>(4410, 0.5f));
    std::string error;
    // Half a second is asked of a clip that lasts 0.1 s, so it has to loop to fill 22050 frames.
    // The output is stereo with two bytes a sample, four bytes a frame after the 44-byte header.
    ASSERT_TRUE(RenderClipToWav(clip, 0.5, true, path.string(), &error)) << error;
    const std::vector<uint8_t> bytes = ReadBytes(path);
    ASSERT_EQ(bytes.size(), 44u + 22050u * 2u * 2u);
    EXPECT_EQ(bytes[44 + 4 * 5000], 0x00);  // looped: still 0.5 (0x4000) long after the clip's own end
    EXPECT_EQ(bytes[45 + 4 * 5000], 0x40);
    // A time of 0 means the clip's own length, 4410 frames.
    ASSERT_TRUE(RenderClipToWav(clip, 0.0, false, path.string(), &error)) << error;
    EXPECT_EQ(ReadBytes(path).size(), 44u + 4410u * 4u);
    // A null clip is reported as a failure.
    EXPECT_FALSE(RenderClipToWav(nullptr, 1.0, false, path.string(), &error));
}

}  // namespace
}  // namespace rt
