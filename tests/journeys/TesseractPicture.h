// A part of the screen made ready for tesseract by ImageMagick's operations, given as
// convert takes them ("-resize", "300%", ...). The part is read in process and handed to
// convert as PPM: no picture of the whole screen to pack and unpack on the way.
#pragma once

#include "support/DesktopProgram.h"

#include <cstdio>
#include <string>
#include <vector>

// The picture's path; empty when the part is not on the screen. It is a PNG as convert
// writes one by itself: tesseract reads its bit depth too, one bit a pixel for black and
// white, sixteen where the operations made finer greys of a sixteen-bit part.
inline std::string TesseractPicture(DesktopProgram& desktop, const ScreenImage& part,
                                    const std::vector<std::string>& operations,
                                    const std::string& name)
{
    const std::string ppm = desktop.Home() + "/" + name + ".ppm";
    const std::string png = desktop.Home() + "/" + name + ".png";
    std::remove(png.c_str());
    if (!part.WritePpm(ppm))
        return std::string();
    std::vector<std::string> convert = {"convert", ppm};
    convert.insert(convert.end(), operations.begin(), operations.end());
    convert.push_back(png);
    desktop.Tool(convert);
    return TempDir::Exists(png) ? png : std::string();
}

inline std::string TesseractPicture(DesktopProgram& desktop, int x, int y, int width, int height,
                                    const std::vector<std::string>& operations,
                                    const std::string& name)
{
    return TesseractPicture(desktop, desktop.Grab(x, y, width, height), operations, name);
}

// What tesseract reads in such a picture with options ("--psm", "7"); empty for none.
inline std::string TesseractRead(DesktopProgram& desktop, const std::string& picture,
                                 const std::vector<std::string>& options)
{
    if (picture.empty())
        return std::string();
    std::vector<std::string> tesseract = {"tesseract", picture, "stdout"};
    tesseract.insert(tesseract.end(), options.begin(), options.end());
    return desktop.Tool(tesseract);
}
