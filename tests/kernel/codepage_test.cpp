#include "kernel/codepage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "kernel/codepage_tables.h"
#include "tests/kernel/text_test_support.h"

using namespace qx::text;
using qxtest::CharCase;
using qxtest::Cyr;
using qxtest::Lat;

namespace {

class CharConverterTest : public testing::TestWithParam<CharCase> {};

TEST_P(CharConverterTest, GivesTheSpecifiedCharacter) {
  EXPECT_EQ(GetParam().function(GetParam().in), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, CharConverterTest,
    testing::Values(
        // Yo in both directions, and the box-drawing block on Russian output.
        CharCase{"ruansitooem", ruansitooem, 184, 241}, CharCase{"ruansitooem", ruansitooem, 168, 240},
        CharCase{"ruansitooem", ruansitooem, 255, 239}, CharCase{"ruoemtoansi", ruoemtoansi, 241, 184},
        CharCase{"ruoemtoansi", ruoemtoansi, 240, 168}, CharCase{"ruoemtoansi", ruoemtoansi, 239, 255},
        CharCase{"ruoemtoansi", ruoemtoansi, 196, '-'}, CharCase{"ruoemtoansi", ruoemtoansi, 186, ':'},
        CharCase{"ruoemtoansi", ruoemtoansi, 179, ':'}, CharCase{"ruoemtoansi", ruoemtoansi, 205, '='},
        CharCase{"ruoemtoansi", ruoemtoansi, 176, '+'}, CharCase{"ruoemtoansi", ruoemtoansi, 223, '+'},
        CharCase{"ruoemtoansi", ruoemtoansi, 'A', 'A'}, CharCase{"ruoemtoansi", ruoemtoansi, 0xF5, 0xF5},
        // The twelve typographic characters of 1251/1252 input.
        CharCase{"ruansitooem", ruansitooem, 130, ','}, CharCase{"ruansitooem", ruansitooem, 132, '"'},
        CharCase{"ruansitooem", ruansitooem, 147, '"'}, CharCase{"ruansitooem", ruansitooem, 148, '"'},
        CharCase{"ruansitooem", ruansitooem, 171, '"'}, CharCase{"ruansitooem", ruansitooem, 187, '"'},
        CharCase{"ruansitooem", ruansitooem, 145, '`'}, CharCase{"ruansitooem", ruansitooem, 146, '\''},
        CharCase{"ruansitooem", ruansitooem, 180, '\''}, CharCase{"ruansitooem", ruansitooem, 150, '-'},
        CharCase{"ruansitooem", ruansitooem, 151, '-'}, CharCase{"ruansitooem", ruansitooem, 173, '-'},
        CharCase{"ansitooem", ansitooem, 150, '-'}, CharCase{"ansitokoi8", ansitokoi8, 171, '"'},
        CharCase{"ansitoiso", ansitoiso, 130, ','},
        // Latin: pair table, codes outside it unchanged.
        CharCase{"ansitooem", ansitooem, 0xE4, 0x84}, CharCase{"ansitooem", ansitooem, 0xE1, 0xE1},
        CharCase{"ansitooem", ansitooem, 0xDF, 0xE1}, CharCase{"ansitooem", ansitooem, 0xC0, 0xB7},
        // Pair table first, box drawing only for codes it does not hold:
        // the OEM capitals A-grave, A-circumflex, E-grave sit in 176-223.
        CharCase{"oemtoansi", oemtoansi, 0xB7, 0xC0}, CharCase{"oemtoansi", oemtoansi, 0xB6, 0xC2},
        CharCase{"oemtoansi", oemtoansi, 0xD4, 0xC8}, CharCase{"oemtoansi", oemtoansi, 0xD2, 0xCA},
        CharCase{"oemtoansi", oemtoansi, 0xD3, 0xCB}, CharCase{"oemtoansi", oemtoansi, 0xD7, 0xCE},
        CharCase{"oemtoansi", oemtoansi, 0xD8, 0xCF}, CharCase{"oemtoansi", oemtoansi, 0xB0, '+'},
        CharCase{"oemtoansi", oemtoansi, 0xB3, ':'}, CharCase{"oemtoansi", oemtoansi, 0xCD, '='},
        // First match in table order: sharp s has one byte in both columns;
        // 0x8C is i-circumflex (row 11) before the oe row.
        CharCase{"oemtoansi", oemtoansi, 0xE1, 0xDF}, CharCase{"oemtoansi", oemtoansi, 0x8C, 0xEE},
        CharCase{"oemtoansi", oemtoansi, 0x9C, 0x9C}, CharCase{"oemtoansi", oemtoansi, 0xE2, 0xD4},
        // Mac Cyrillic.
        CharCase{"mactooem", mactooem, 0xDF, 0xEF}, CharCase{"oemtomac", oemtomac, 0xEF, 0xDF},
        CharCase{"mactooem", mactooem, 0xDD, 0xF0}, CharCase{"mactooem", mactooem, 0xDE, 0xF1},
        CharCase{"oemtomac", oemtomac, 0xF0, 0xDD}, CharCase{"oemtomac", oemtomac, 0xF1, 0xDE},
        CharCase{"mactooem", mactooem, 0x85, 0x85}, CharCase{"mactooem", mactooem, 0xE0, 0xA0},
        CharCase{"mactooem", mactooem, 0xF0, 0xE0}, CharCase{"oemtomac", oemtomac, 0xA0, 0xE0},
        CharCase{"oemtomac", oemtomac, 0xE0, 0xF0}, CharCase{"oemtomac", oemtomac, 0xB0, 0xB0},
        // KOI8-R and ISO 8859-5: table first, then box drawing (ISO A-Ya
        // are 176-207 and must stay letters).
        CharCase{"koi8toansi", koi8toansi, 0xB3, 0xA8}, CharCase{"koi8toansi", koi8toansi, 0xBA, ':'},
        CharCase{"koi8toansi", koi8toansi, 0x80, 0x80}, CharCase{"isotoansi", isotoansi, 0xB0, 0xC0},
        CharCase{"isotoansi", isotoansi, 0xCF, 0xDF}, CharCase{"isotoansi", isotoansi, 0xA1, 0xA8},
        CharCase{"oemtokoi8", oemtokoi8, 0xB0, 0xB0}, CharCase{"koi8tooem", koi8tooem, 'x', 'x'}));

// Every Russian letter goes to and comes back from every code page.
TEST(CodePageTest, EveryRussianLetterRoundTripsThroughEveryCodePage) {
  for (int row = 0; row < kCyrCodeRows; ++row) {
    const uint8_t* r = CYR_CODE_TABLE[row];
    SCOPED_TRACE(row);
    EXPECT_EQ(ruoemtoansi(r[0]), r[1]);
    EXPECT_EQ(ruansitooem(r[1]), r[0]);
    EXPECT_EQ(oemtokoi8(r[0]), r[3]);
    EXPECT_EQ(koi8tooem(r[3]), r[0]);
    EXPECT_EQ(oemtoiso(r[0]), r[4]);
    EXPECT_EQ(isotooem(r[4]), r[0]);
    EXPECT_EQ(ansitokoi8(r[1]), r[3]);
    EXPECT_EQ(koi8toansi(r[3]), r[1]);
    EXPECT_EQ(ansitoiso(r[1]), r[4]);
    EXPECT_EQ(isotoansi(r[4]), r[1]);
    EXPECT_EQ(mactooem(oemtomac(r[0])), r[0]);
  }
}

TEST(CodePageTest, LatinPairsConvertBothWays) {
  for (int i = 0; i < kLatinPairs; ++i) {
    SCOPED_TRACE(i);
    const LatinPair& a = kAnsiPairs[i];
    const LatinPair& o = kOemPairs[i];
    EXPECT_EQ(ansitooem(a.lower), o.lower);
    if (i != kLatinPairs - 1) {
      EXPECT_EQ(ansitooem(a.upper), o.upper);
    }
    // OEM i-circumflex (0x8C) wins over the oe row's upper byte.
    if (o.lower != 0x8C) {
      EXPECT_EQ(oemtoansi(o.lower), a.lower);
    }
    if (o.upper != 0x8C) {
      EXPECT_EQ(oemtoansi(o.upper), a.upper);
    }
  }
}

// 1252 has a capital oe, CP850 has none and its byte 0x8C is i-circumflex:
// the capital is held as the small oe rather than turning into an i.
TEST(CodePageTest, CapitalOeIsNotReadBackAsICircumflex) {
  EXPECT_EQ(ansitooem(0x8C), 0x9C);
  EXPECT_EQ(oemtoansi(ansitooem(0x8C)), 0x9C);
  EXPECT_EQ(oemtoansi(ansitooem(0xEE)), 0xEE);
}

TEST(CodePageTest, StringConvertersReturnTheTerminatorAndWorkInPlace) {
  std::string oem = Cyr("\u041f\u0440\u0438\u0432\u0435\u0442, \u0451\u0436!");  // Privet, yozh!
  char ansi[64];
  char* end = strruoemtoansi(oem.c_str(), ansi);
  EXPECT_EQ(end, ansi + oem.size());
  EXPECT_EQ(*end, '\0');
  EXPECT_EQ(std::string(ansi),
            qxtest::Encode("\u041f\u0440\u0438\u0432\u0435\u0442, \u0451\u0436!", "CP1251"));

  char buffer[64];
  std::strcpy(buffer, ansi);
  EXPECT_EQ(strruansitooem(buffer, buffer), buffer + oem.size());
  EXPECT_EQ(std::string(buffer), oem);

  struct {
    char* (*convert)(const char*, char*);
    char* (*back)(const char*, char*);
  } pairs[] = {{stroemtokoi8, strkoi8tooem},
               {stroemtoiso, strisotooem},
               {stroemtomac, strmactooem},
               {strruoemtomac, strrumactooem},
               {stroemtoansi, stransitooem}};
  for (auto& p : pairs) {
    char there[64], back[64];
    p.convert(oem.c_str(), there);
    p.back(there, back);
    if (p.convert != stroemtoansi) {
      EXPECT_EQ(std::string(back), oem);
    }
  }
  char out[8];
  EXPECT_EQ(stransitokoi8("", out), out);
  EXPECT_EQ(strkoi8toansi("\xb3", out), out + 1);  // KOI8 Yo
  EXPECT_EQ(static_cast<unsigned char>(out[0]), 0xA8);
  EXPECT_EQ(stransitoiso("\xa8", out), out + 1);
  EXPECT_EQ(static_cast<unsigned char>(out[0]), 0xA1);
  EXPECT_EQ(strisotoansi("\xa1", out), out + 1);
  EXPECT_EQ(static_cast<unsigned char>(out[0]), 0xA8);
}

TEST(CodePageTest, YoBecomesYeInPlace) {
  std::string text = Cyr("\u0451\u043b\u043a\u0430");  // yolka
  EXPECT_EQ(qx_codr_oem_ee(text.data()), text.data() + 4);
  EXPECT_EQ(text, Cyr("\u0435\u043b\u043a\u0430"));
  char ansi[] = "\xb8\xeb\xea\xe0";
  EXPECT_EQ(qx_codr_ansi_ee(ansi), ansi + 4);
  EXPECT_EQ(static_cast<unsigned char>(ansi[0]), 229);
  char empty[] = "";
  EXPECT_EQ(qx_codr_oem_ee(empty), nullptr);
  EXPECT_EQ(qx_codr_ansi_ee(nullptr), nullptr);
}

TEST(CodePageTest, SharpSAndOeAreSpelledOut) {
  char out[32];
  EXPECT_EQ(qx_codr_oem_ss(Lat("Stra\u00dfe").c_str(), out, sizeof out), 1);
  EXPECT_STREQ(out, "Strasse");
  EXPECT_EQ(qx_codr_ansi_ss("Fu\xdf\xdf", out, sizeof out), 2);
  EXPECT_STREQ(out, "Fussss");
  EXPECT_EQ(qx_codr_ansi_oe("c\x9cur", out, sizeof out), 1);
  EXPECT_STREQ(out, "coeur");
  EXPECT_EQ(qx_codr_oem_ss(nullptr, out, sizeof out), 0);
  EXPECT_STREQ(out, "");
}

// The copy grows by one byte per sharp s; a destination of the source's
// size used to be overrun.
TEST(CodePageTest, SpelledOutSharpSStopsAtTheDestinationSize) {
  char out[6];
  std::memset(out, 'X', sizeof out);
  EXPECT_EQ(qx_codr_oem_ss("ab\341\341\341", out, 5), 1);  // "abss" fits, the next "ss" does not
  EXPECT_STREQ(out, "abss");
  EXPECT_EQ(out[5], 'X');
  EXPECT_EQ(qx_codr_ansi_oe("\x9c", out, 2), 0);  // cut at a whole character
  EXPECT_STREQ(out, "");
  EXPECT_EQ(qx_codr_ansi_ss("\xdf", out, 0), 0);
  EXPECT_EQ(out[0], '\0');
}

TEST(CodePageTest, GermanNotationOnlyForGermanCodes) {
  char out[32];
  EXPECT_EQ(qx_codr_create_spec_chars(out, "a\"rger", "DE"), out + 5);
  EXPECT_EQ(std::string(out), Lat("\u00e4rger"));
  EXPECT_EQ(qx_codr_create_spec_chars(out, "a\"rger", "EN"), nullptr);
  EXPECT_EQ(qx_codr_create_spec_chars(out, "A\"O\"U\"o\"u\"", "DEEN"), out + 5);
  EXPECT_EQ(std::string(out), Lat("\u00c4\u00d6\u00dc\u00f6\u00fc"));
  // "Ss" (capital then small) is the notation for sharp s.
  qx_codr_create_spec_chars(out, "StraSse", "de");
  EXPECT_EQ(std::string(out), Lat("Stra\u00dfe"));
  qx_codr_create_spec_chars(out, "Wasser e\" x\"", "DE");
  EXPECT_STREQ(out, "Wasser e\" x\"");
  // A double quote at the very end and a letter at the very end.
  qx_codr_create_spec_chars(out, "\"a", "DE");
  EXPECT_STREQ(out, "\"a");
  EXPECT_EQ(qx_codr_create_spec_chars(nullptr, "a", "DE"), nullptr);
  EXPECT_EQ(qx_codr_create_spec_chars(out, nullptr, "DE"), nullptr);
  EXPECT_EQ(qx_codr_create_spec_chars(out, "a", nullptr), nullptr);
  // In place.
  char text[] = "u\"ber";
  qx_codr_create_spec_chars(text, text, "DE");
  EXPECT_EQ(std::string(text), Lat("\u00fcber"));
}

TEST(CodePageTest, DictionaryTextDecidesPerWord) {
  char out[32];
  // ENDE: 0x84 after Latin letters is a-umlaut; at a word start before a
  // Cyrillic letter it is the Cyrillic De.
  strdicoemtoansi("M\204dchen", out, "ENDE");
  EXPECT_STREQ(out, "M\344dchen");
  strdicoemtoansi("\204\256\254", out, "ENDE");  // De o em
  EXPECT_STREQ(out, "\304\356\354");
  // Equal counts and an ASCII letter next: Latin, the letter copied after.
  strdicoemtoansi("\204rger", out, "ENDE");
  EXPECT_STREQ(out, "\344rger");
  // A separator restarts the counts; '-' does not.
  strdicoemtoansi("ab \204\256", out, "ENDE");
  EXPECT_STREQ(out, "ab \304\356");
  strdicoemtoansi("ab-\204", out, "ENDE");
  EXPECT_STREQ(out, "ab-\344");
  // DEEN: English has no special letters, so 0x84 is always De.
  strdicoemtoansi("M\204dchen", out, "DEEN");
  EXPECT_STREQ(out, "M\304dchen");
  // ENRU is the Russian converter, digits are copied.
  char* end = strdicoemtoansi("\204\241 12", out, "ENRU");
  EXPECT_STREQ(out, "\304\341 12");
  EXPECT_EQ(end, out + 5);
  strdicansitooem("\304\341", out, "RUEN");
  EXPECT_STREQ(out, "\204\241");
  strdicansitooem("\344\xe1", out, "DEEN");
  EXPECT_STREQ(out, "\204\341");
}

}  // namespace
