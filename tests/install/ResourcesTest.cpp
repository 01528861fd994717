// Every size of the application icon is compiled into the program, under the
// name the window loads it by, as a square picture with transparency.
#include "MainIcon.h"

#include <QGuiApplication>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

namespace {

class IconResource : public ::testing::TestWithParam<int> {};

TEST_P(IconResource, IsASquareTransparentPictureOfItsSize)
{
    const int Side = GetParam();
    const QImage Image(QStringLiteral(":/icons/MAINICON-%1.png").arg(Side));
    ASSERT_FALSE(Image.isNull()) << "no resource for " << Side << " px";
    EXPECT_EQ(Image.size(), QSize(Side, Side));
    EXPECT_TRUE(Image.hasAlphaChannel());
    // The corner lies outside the drawing: it must stay see-through.
    EXPECT_EQ(qAlpha(Image.pixel(Side - 1, 0)), 0);
}

TEST_P(IconResource, MainIconServesThatSizeFromItsOwnPicture)
{
    const int Side = GetParam();
    const QImage FromIcon = MainIcon().pixmap(QSize(Side, Side)).toImage();
    const QImage FromResource(QStringLiteral(":/icons/MAINICON-%1.png").arg(Side));
    EXPECT_EQ(FromIcon.convertToFormat(QImage::Format_ARGB32_Premultiplied),
              FromResource.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

INSTANTIATE_TEST_SUITE_P(Sizes, IconResource, ::testing::Values(16, 24, 32, 48, 256),
                         [](const auto& Info) { return std::to_string(Info.param) + "px"; });

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication Application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
