/*
 * Names the colours the painters share, each a compile-time constant written as a six-digit red,
 * green and blue value. Painters take a colour from here and derive lighter or darker shades on
 * the spot, so changing one value can recolour many pictures at once. The members are static
 * constexpr and hence inline, so the header alone defines them and no Palette object is needed.
 */
#pragma once

#include "frontend/Rgb.hpp"

namespace frontend {

// The one palette every picture is painted from: warm wood, meadow greens, soft earth, and a few
// cheerful accents, with a dark warm brown for every outline.
struct Palette {
    static constexpr Rgb kOutline = Rgb::hex(0x4a2f1b);
    static constexpr Rgb kInk = Rgb::hex(0x3b2414);

    static constexpr Rgb kGrass = Rgb::hex(0x8cc655);
    static constexpr Rgb kGrassDark = Rgb::hex(0x6aa83c);
    static constexpr Rgb kGrassLight = Rgb::hex(0xa9d672);
    // Used widely in NatureArt: the apple tree's crown, moss on the old stump and the stones, and
    // the lily pads take it.
    static constexpr Rgb kLeaf = Rgb::hex(0x5fae3e);
    static constexpr Rgb kLeafDark = Rgb::hex(0x3f8a2c);
    static constexpr Rgb kSprout = Rgb::hex(0x7fcf4a);

    static constexpr Rgb kSoil = Rgb::hex(0x9a6535);
    static constexpr Rgb kSoilDark = Rgb::hex(0x774a24);
    static constexpr Rgb kSoilLight = Rgb::hex(0xb67d47);
    static constexpr Rgb kPath = Rgb::hex(0xe2c58f);
    static constexpr Rgb kSand = Rgb::hex(0xf0dca8);

    static constexpr Rgb kWood = Rgb::hex(0xc98b4e);
    // Trunks, reed heads and the cut stump use it, and the bark lines are drawn 0.3 darker.
    static constexpr Rgb kWoodDark = Rgb::hex(0x9c6634);
    static constexpr Rgb kWoodLight = Rgb::hex(0xe0aa6a);
    static constexpr Rgb kParchment = Rgb::hex(0xfbecc8);
    static constexpr Rgb kCream = Rgb::hex(0xfff6e0);

    static constexpr Rgb kRoofRed = Rgb::hex(0xd4553a);
    static constexpr Rgb kBarnRed = Rgb::hex(0xc2432f);
    static constexpr Rgb kRoofBlue = Rgb::hex(0x4f86c6);
    static constexpr Rgb kRoofGreen = Rgb::hex(0x5a9e4b);
    static constexpr Rgb kWall = Rgb::hex(0xf4e2c0);
    static constexpr Rgb kStone = Rgb::hex(0xa7a39b);
    static constexpr Rgb kStoneDark = Rgb::hex(0x7d7970);
    static constexpr Rgb kMetal = Rgb::hex(0xb9c2c9);
    static constexpr Rgb kBrick = Rgb::hex(0xc8684a);

    // The pond's gradient runs from this at the top to kWaterDark at the bottom, so the two work
    // as a pair.
    static constexpr Rgb kWater = Rgb::hex(0x5cb8e0);
    static constexpr Rgb kWaterDark = Rgb::hex(0x3a8fc0);
    static constexpr Rgb kSky = Rgb::hex(0x9fd8f5);
    static constexpr Rgb kSkyHigh = Rgb::hex(0x5fb2e8);

    static constexpr Rgb kGold = Rgb::hex(0xf6c343);
    static constexpr Rgb kGoldDark = Rgb::hex(0xd99a1e);
    static constexpr Rgb kWhite = Rgb::hex(0xffffff);
    static constexpr Rgb kGreenButton = Rgb::hex(0x6cc24a);
    static constexpr Rgb kRedButton = Rgb::hex(0xe0593f);
    static constexpr Rgb kBlueButton = Rgb::hex(0x4e9fe0);
    static constexpr Rgb kYellowButton = Rgb::hex(0xf5bf33);
    static constexpr Rgb kPink = Rgb::hex(0xf29bb0);
    static constexpr Rgb kLavender = Rgb::hex(0x9b7fd1);
};

}  // namespace frontend
