// Text in a part of the screen as tesseract reads it, the part made ready by ImageMagick's
// operations given as convert takes them ("-resize", "300%", ...). The part is read in
// process and handed to convert as PPM: no picture of the whole screen to pack and unpack
// on the way. The files live in a folder of their own, out of the run's home and its
// temporary folder, which tests look through.
#pragma once

#include "support/DesktopProgram.h"
#include "support/TempDir.h"

#include <map>
#include <string>
#include <vector>

// Empty when the part is not on the screen. convert writes the PNG as it would by itself:
// tesseract reads its bit depth too, one bit a pixel for black and white, sixteen for the
// finer greys that operations after "-depth 16" make. Equal pixels made ready alike read
// alike, so a wait that looks at an unchanged part again and again asks tesseract once.
inline std::string TesseractReads(DesktopProgram& desktop, const ScreenImage& part,
                                  const std::vector<std::string>& operations,
                                  const std::vector<std::string>& options)
{
    static std::map<std::string, std::string> known;
    std::string key = part.Fingerprint();
    for (const std::vector<std::string>* words : {&operations, &options}) {
        key += "\n";
        for (const std::string& word : *words)
            key += " " + word;
    }
    if (const auto found = known.find(key); found != known.end())
        return found->second;
    const TempDir dir;
    const std::string ppm = dir.File("part.ppm");
    const std::string png = dir.File("part.png");
    if (!part.WritePpm(ppm))
        return std::string();
    std::vector<std::string> convert = {"convert", ppm};
    convert.insert(convert.end(), operations.begin(), operations.end());
    convert.push_back(png);
    desktop.Tool(convert);
    if (!TempDir::Exists(png))
        return std::string();
    std::vector<std::string> tesseract = {"tesseract", png, "stdout"};
    tesseract.insert(tesseract.end(), options.begin(), options.end());
    const std::string text = desktop.Tool(tesseract);
    known.emplace(key, text);
    return text;
}

inline std::string TesseractReads(DesktopProgram& desktop, int x, int y, int width, int height,
                                  const std::vector<std::string>& operations,
                                  const std::vector<std::string>& options)
{
    return TesseractReads(desktop, desktop.Grab(x, y, width, height), operations, options);
}
