/*
 * Renders the pieces of music() and effects() and writes each as a stereo Ogg Vorbis file named
 * after it. Failures travel as exceptions to main(), which prints them and returns 1; a wrong
 * number of arguments returns 2. The folder is taken as given and not created.
 */
#include <sndfile.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>

#include "Pieces.h"
#include "Usage.h"

namespace {

using namespace quorvo::sounds;

void writeOgg(const std::filesystem::path& path, const Samples& stereo) {
    SF_INFO info{.samplerate = sampleRate, .channels = 2, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
    const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file(sf_open(path.c_str(), SFM_WRITE, &info), sf_close);
    if (!file) throw std::runtime_error(path.string() + ": " + sf_strerror(nullptr));
    double quality = 0.3;
    // The encoder takes its quality, on a scale from 0 to 1, only before the first samples are
    // written.
    sf_command(file.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);

    // In pieces: the encoder copies what it is given onto the stack.
    constexpr sf_count_t piece = 8192;
    for (sf_count_t at = 0; at < std::ssize(stereo); at += piece) {
        // The count must cover whole stereo frames. It does, because both 8192 and the length of
        // an interleaved recording are even.
        const sf_count_t count = std::min(piece, std::ssize(stereo) - at);
        if (sf_write_float(file.get(), &stereo[at], count) != count) {
            throw std::runtime_error(path.string() + ": " + sf_strerror(file.get()));
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    constexpr std::string_view usage =
        "usage: quorvo-sounds FOLDER\n"
        "Composes the app's music and sound effects, and writes each as an Ogg file into the folder.";
    if (quorvo::answersHelp(argc, argv, usage)) return 0;
    if (argc != 2) {
        std::cerr << usage.substr(0, usage.find('\n')) << '\n';
        return 2;
    }
    try {
        for (const auto compose : {music, effects}) {
            // Each set is composed in full before its first file is written. A faulty line in
            // music() therefore leaves no files, while one in effects() shows up after the music
            // has been written.
            for (const Piece& piece : compose()) {
                writeOgg(std::filesystem::path(argv[1]) / (piece.name + ".ogg"), piece.stereo);
            }
        }
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
