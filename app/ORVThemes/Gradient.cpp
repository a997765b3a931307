#include "ORVThemes/Gradient.h"

namespace orvThemes {

Gradient::Gradient(const Color& start, const Color& finish) : Start(start), Finish(finish) {}

Color Gradient::Average() const
{
    const auto part = [](std::uint8_t start, std::uint8_t finish) {
        return static_cast<std::uint8_t>(start + finish / 2);
    };
    return Color(part(Start.Red(), Finish.Red()), part(Start.Green(), Finish.Green()),
                 part(Start.Blue(), Finish.Blue()));
}

bool Gradient::operator==(const Gradient& other) const
{
    return Start == other.Start && Finish == other.Finish;
}

} // namespace orvThemes
