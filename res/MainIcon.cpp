/*
 * Builds one icon from the embedded PNGs, one file for each listed pixel size.
 */
#include "MainIcon.h"

#include <array>

QIcon MainIcon()
{
    static constexpr std::array Sizes{16, 24, 32, 48, 256};
    QIcon Icon;
    for (const int Size : Sizes)
        Icon.addFile(QStringLiteral(":/icons/MAINICON-%1.png").arg(Size), QSize(Size, Size));
    return Icon;
}
