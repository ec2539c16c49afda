// The embedded pictures: file format, sizes and depths, and the properties the game's
// drawing relies on (mask AND then picture OR, white as the hint marker's key).
#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "GameLayout.h"
#include "GameResources.h"
#include "Gdi.h"
#include "PlatformProbe.h"
#include "ResourceBytes.h"
#include "resource.h"

namespace {

struct BitmapCase {
    UINT id;
    int width, height, bitCount;
};

// The board and welcome pictures fill the layout's picture; the hint marker is drawn unscaled
// on a stone's square.
const BitmapCase kBitmaps[] = {
    {IDB_WHITE, 24, 24, 24},
    {IDB_BLACK, 24, 24, 24},
    {IDB_BOARD, kScreenWidth, kPictureHeight, 8},
    {IDB_WELCOME, kScreenWidth, kPictureHeight, 8},
    {IDB_LOGO, 240, 100, 8},
    {IDB_HINT, kStonePixels, kStonePixels, 8},
    {IDB_STONE_MASK, 24, 24, 24},
    {IDR_TOOLBAR, 48, 15, 4},
    {IDB_LAST_MOVE_MASK, 24, 24, 24},
    {IDB_LAST_MOVE, 24, 24, 24},
};

void PrintTo(const BitmapCase& c, std::ostream* os) {
    *os << "bitmap " << c.id;
}

class BitmapFile : public testing::TestWithParam<BitmapCase> {};

TEST_P(BitmapFile, IsAnUncompressedBottomUpBmpOfItsSizeAndDepth) {
    const BitmapCase& c = GetParam();
    const QByteArray data = ResourceBytes::Load(BinaryKind::Bitmap, c.id);
    ASSERT_GE(data.size(), 54) << "missing or truncated";
    EXPECT_EQ(data.left(2), QByteArray("BM"));
    EXPECT_EQ(ResourceBytes::U32(data, 2), quint32(data.size()));
    EXPECT_EQ(ResourceBytes::U32(data, 14), 40u) << "BITMAPINFOHEADER";
    EXPECT_EQ(ResourceBytes::I32(data, 18), c.width);
    EXPECT_EQ(ResourceBytes::I32(data, 22), c.height) << "positive height: bottom-up rows";
    EXPECT_EQ(ResourceBytes::U16(data, 28), c.bitCount);
    EXPECT_EQ(ResourceBytes::U32(data, 30), 0u) << "no compression";

    const QImage image = QImage::fromData(data, "BMP");
    ASSERT_FALSE(image.isNull()) << "Qt's BMP reader refuses it";
    EXPECT_EQ(image.size(), QSize(c.width, c.height));
}

// The layer's own reader gives every picture of the game the pixels Qt's reader gives.
TEST_P(BitmapFile, LoadsWithTheSamePixelsAsQtsReader) {
    const UINT id = GetParam().id;
    HBITMAP bitmap = ::LoadBitmap(id);
    ASSERT_NE(nullptr, bitmap);
    EXPECT_EQ(ResourceBytes::LoadBitmap(id), PlatformProbe::BitmapImage(bitmap));
    DeleteObject(bitmap);
}

INSTANTIATE_TEST_SUITE_P(AllIds, BitmapFile, testing::ValuesIn(kBitmaps),
                         [](const auto& tested) { return std::to_string(tested.param.id); });

TEST(BitmapTable, HoldsExactlyTheGamesBitmaps) {
    std::set<UINT> inTable, expected;
    const ResourceTable& all = GameResources();
    for (int i = 0; i < all.binaryCount; ++i)
        if (all.binaries[i].kind == BinaryKind::Bitmap) inTable.insert(all.binaries[i].id);
    for (const BitmapCase& c : kBitmaps)
        expected.insert(c.id);
    EXPECT_EQ(inTable, expected);
}

// ---- Pictures drawn through masks ---------------------------------------------------------

constexpr QRgb kBlack = 0xFF000000u;
constexpr QRgb kWhite = 0xFFFFFFFFu;
constexpr int kCell = 14;
constexpr int kCentre = 6; // the grid line runs through this pixel of a stone's cell

int Luma(QRgb c) {
    return (299 * qRed(c) + 587 * qGreen(c) + 114 * qBlue(c)) / 1000;
}

bool NearlyBlack(QRgb c) {
    return qRed(c) <= 8 && qGreen(c) <= 8 && qBlue(c) <= 8;
}

// What the game does: both shrunk to the cell by nearest neighbour, mask ANDed, picture ORed.
void DrawMasked(QImage& surface, UINT imageId, UINT maskId) {
    QPainter painter(&surface);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    painter.drawImage(QRect(0, 0, kCell, kCell), ResourceBytes::LoadBitmap(maskId));
    painter.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
    painter.drawImage(QRect(0, 0, kCell, kCell), ResourceBytes::LoadBitmap(imageId));
}

QImage Cell(QRgb fill) {
    QImage cell(kCell, kCell, QImage::Format_RGB32);
    cell.fill(fill);
    return cell;
}

struct MaskedCase {
    UINT image, mask;
};

const MaskedCase kMasked[] = {
    {IDB_WHITE, IDB_STONE_MASK}, {IDB_BLACK, IDB_STONE_MASK}, {IDB_LAST_MOVE, IDB_LAST_MOVE_MASK}};

void PrintTo(const MaskedCase& c, std::ostream* os) {
    *os << "picture " << c.image << " mask " << c.mask;
}

class MaskedPicture : public testing::TestWithParam<MaskedCase> {};

TEST_P(MaskedPicture, MaskIsPureBlackAndWhiteAndPictureIsBlackOutsideIt) {
    const QImage image = ResourceBytes::LoadBitmap(GetParam().image);
    const QImage mask = ResourceBytes::LoadBitmap(GetParam().mask);
    ASSERT_FALSE(image.isNull());
    ASSERT_EQ(image.size(), mask.size());
    int shape = 0, halo = 0, grey = 0;
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x) {
            const QRgb m = mask.pixel(x, y);
            grey += m != kBlack && m != kWhite;
            shape += m == kBlack;
            halo += m == kWhite && !NearlyBlack(image.pixel(x, y));
        }
    EXPECT_EQ(grey, 0) << "mask pixels other than pure black or white";
    EXPECT_EQ(halo, 0) << "picture pixels that would tint the board around the shape";
    EXPECT_GT(shape, 0);
    EXPECT_LT(shape, mask.width() * mask.height());
}

INSTANTIATE_TEST_SUITE_P(AllPairs, MaskedPicture, testing::ValuesIn(kMasked),
                         [](const auto& tested) { return std::to_string(tested.param.image); });

// A stone drawn into its cell must be a round disc centred on the grid line's pixel, or the
// stones look off their intersections.
TEST(StonePicture, DrawnIntoItsCellIsADiscCentredOnTheIntersection) {
    const QRgb board = qRgb(255, 0, 255); // no stone pixel has this colour
    for (UINT stone : {129u, 130u}) {
        SCOPED_TRACE(stone);
        QImage cell = Cell(board);
        DrawMasked(cell, stone, IDB_STONE_MASK);
        auto covered = [&](int x, int y) { return cell.pixel(x, y) != board; };
        int left = kCell, right = -1;
        for (int y = 0; y < kCell; ++y)
            for (int x = 0; x < kCell; ++x) {
                if (!covered(x, y)) continue;
                left = std::min(left, x);
                right = std::max(right, x);
                const int mx = 2 * kCentre - x, my = 2 * kCentre - y;
                const bool mirrored =
                    mx >= 0 && my >= 0 && covered(mx, y) && covered(x, my) && covered(y, x);
                EXPECT_TRUE(mirrored) << "asymmetric at " << x << "," << y;
            }
        EXPECT_TRUE(covered(kCentre, kCentre));
        EXPECT_GE(right - left + 1, 11) << "too small to read as a stone";
    }
}

// The last-move marker must stand out on both stone colours.
TEST(LastMoveMarker, ShowsOnWhiteAndOnBlackStones) {
    for (UINT stone : {129u, 130u}) {
        SCOPED_TRACE(stone);
        QImage plain = Cell(qRgb(200, 150, 90));
        DrawMasked(plain, stone, IDB_STONE_MASK);
        QImage marked = plain.copy();
        DrawMasked(marked, IDB_LAST_MOVE, IDB_LAST_MOVE_MASK);
        int contrasting = 0;
        for (int y = 0; y < kCell; ++y)
            for (int x = 0; x < kCell; ++x)
                contrasting += std::abs(Luma(marked.pixel(x, y)) - Luma(plain.pixel(x, y))) >= 60;
        EXPECT_GE(contrasting, 8);
    }
}

// ---- Hint marker and board ------------------------------------------------------------------

TEST(HintMarker, RedCrossOnExactWhiteWithoutPaleFringe) {
    const QImage hint = ResourceBytes::LoadBitmap(IDB_HINT);
    ASSERT_EQ(hint.size(), QSize(kCell, kCell));
    for (QPoint corner : {QPoint(0, 0), QPoint(13, 0), QPoint(0, 13), QPoint(13, 13)})
        EXPECT_EQ(hint.pixel(corner), kWhite) << "key colour must be exactly white";
    const QRgb centre = hint.pixel(kCentre, kCentre);
    EXPECT_GT(qRed(centre), 150);
    EXPECT_LT(qGreen(centre), 80);
    EXPECT_LT(qBlue(centre), 80);
    for (int y = 0; y < kCell; ++y)
        for (int x = 0; x < kCell; ++x) {
            const QRgb c = hint.pixel(x, y);
            EXPECT_TRUE(c == kWhite || std::min({qRed(c), qGreen(c), qBlue(c)}) < 200)
                << "near-white at " << x << "," << y;
        }
}

int GridPixel(int i) {
    return 15 * i + 8 + kCentre;
}

TEST(BoardPicture, GridLinesRunThroughTheStonesCentres) {
    const QImage board = ResourceBytes::LoadBitmap(IDB_BOARD);
    ASSERT_FALSE(board.isNull());
    for (int i = 0; i < 15; ++i)
        for (int j = 0; j < 14; ++j) {
            const int between = GridPixel(j) + 7; // halfway to the next line, clear of star points
            EXPECT_LT(Luma(board.pixel(GridPixel(i), between)) + 60,
                      Luma(board.pixel(GridPixel(i) + 3, between)))
                << "column " << i;
            EXPECT_LT(Luma(board.pixel(between, GridPixel(i))) + 60,
                      Luma(board.pixel(between, GridPixel(i) + 3)))
                << "row " << i;
        }
}

// The game writes the status values into these rectangles; caption ink there would collide.
TEST(BoardPicture, StatusValueRectanglesHoldNoCaptionInk) {
    const QImage board = ResourceBytes::LoadBitmap(IDB_BOARD);
    ASSERT_FALSE(board.isNull());
    for (QRect r :
         {QRect(QPoint(60, 230), QPoint(109, 269)), QRect(QPoint(195, 230), QPoint(219, 249)),
          QRect(QPoint(195, 250), QPoint(219, 266))}) {
        int ink = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                ink += Luma(board.pixel(x, y)) < 100;
        EXPECT_EQ(ink, 0) << "rectangle at " << r.x() << "," << r.y();
    }
}

} // namespace
