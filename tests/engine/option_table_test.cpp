// Every option row: the field it sets, where its value is read from (c2 or
// c3) and its range; a rejected value is not stored.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "engine/option_values.h"
#include "tests/engine/engine_fixture.h"

namespace {

using Field = std::function<std::string(const CEngine&)>;

// Numbers are compared as decimal text, so a character field such as output_mode is checked
// against N('N'), the character's code.
std::string N(long v) { return std::to_string(v); }

// Field getters.
#define NUM(f) [](const CEngine& e) { return N(e.settings->f); }
// TEXT reads a NUL-terminated settings field, ENGINE a number held on the CEngine itself rather
// than in its settings.
#define TEXT(f) [](const CEngine& e) { return std::string(e.settings->f); }
#define ENGINE(f) [](const CEngine& e) { return N(e.f); }

// One row: the text to apply, the status ApplyOptionText must return, a getter for one field and
// that field's expected value as text; after a rejected option the expected value is the default,
// which shows that the value was not stored.
struct OptionCase {
  const char* text;  // one or more options, applied in order
  short result;
  Field field;
  std::string expected;
};

// Each row gets a fresh engine with default settings, so no row sees a value left by another.
void Check(const OptionCase& c) {
  qxtest::EngineWithDefaults fixture;
  CEngine& e = fixture.engine();
  EXPECT_EQ(e.ApplyOptionText(c.text), c.result) << c.text;
  EXPECT_EQ(c.field(e), c.expected) << c.text;
}

// A trailing '-' turns a flag off and the bare letter, '+' or a further letter turns it on: "-B-
// -B" gives beep 1, while -BI is another option and leaves beep 0. Lower case and the '/' prefix
// work like "-N". -EE sets both option_ee and keep_unknown, -S sets option_st, and the letters K,
// V, Y, Z and 9 are accepted and change nothing.
TEST(OptionTable, SignsMarkersAndFlags) {
  // A tag filter needs two characters after '#' and its sign, so -#V and a bare -# are refused;
  // "all" gives an empty filter and blanks after the sign are skipped. A sign is stored even when
  // the option is then refused: "-#-VN -#+" ends with tag_filter_on 1. -$ needs a rate below one:
  // "-$5" gives kOptionNoRate and rate_text keeps ".10". A marker option with no text leaves
  // begin_marker as "{~".
  const OptionCase cases[] = {
      {"-#-", kOptionBadValue, NUM(tag_filter_on), "0"},  // the sign is taken, the form is short
      {"-#-VN -#+", kOptionBadValue, NUM(tag_filter_on), "1"},
      {"-#-VN", 0, NUM(tag_filter_on), "0"},
      {"-#-VN -#+AV", 0, NUM(tag_filter_on), "1"},
      {"-#VN", 0, TEXT(tag_filter), "VN"},
      {"-#+AV", 0, TEXT(tag_filter), "AV"},  // the text after '#' and its sign
      {"-# all", 0, TEXT(tag_filter), ""},   // "all": every tag
      {"-#+ all", 0, TEXT(tag_filter), ""},
      {"-#- VN", 0, TEXT(tag_filter), "VN"},  // blanks after the sign are no tags
      {"-#", kOptionBadValue, TEXT(tag_filter), "VN"},
      {"-#V", kOptionBadValue, TEXT(tag_filter), "VN"},
      {"-$.25", 0, TEXT(rate_text), ".25"},
      {"-$ .5", 0, [](const CEngine& e) { return N(static_cast<long>(e.settings->word_rate * 100)); }, "50"},
      {"-$5", kOptionNoRate, TEXT(rate_text), ".10"},
      {"-<ab", 0, TEXT(begin_marker), "ab"},
      {"->cd", 0, TEXT(end_marker), "cd"},
      {"-{[", 0, TEXT(open_mark), "["},
      {"-}]>", 0, TEXT(close_mark), "]>"},
      {"-<", 0, TEXT(begin_marker), "{~"},
      {"-@", 0, NUM(option_at), "1"},
      {"-@-", 0, NUM(option_at), "0"},
      {"-AM-", 0, NUM(use_labels), "0"},
      {"-AR-", 0, NUM(option_ar), "0"},
      {"-N -A", 0, NUM(output_mode), N('A')},
      {"-N", 0, NUM(output_mode), N('N')},
      {"/N", 0, NUM(output_mode), N('N')},
      {"-n", 0, NUM(output_mode), N('N')},
      {"-B-", 0, NUM(beep), "0"},
      {"-B- -B", 0, NUM(beep), "1"},
      {"-B- -BI", 0, NUM(beep), "0"},
      {"-BW", 0, NUM(option_bw), "1"},
      {"-G-", 0, NUM(no_parse), "1"},
      {"-G- -G", 0, NUM(no_parse), "0"},
      {"-HR", 0, NUM(help_language), "1"},
      {"-HR -HE", 0, NUM(help_language), "0"},
      {"-MM", 0, NUM(multi_meanings), "1"},
      {"-MA", 0, NUM(mark_alternatives), "1"},
      {"-M-", 0, NUM(option_m), "0"},
      {"-M- -M", 0, NUM(option_m), "1"},
      {"-MR", 0, NUM(message_language), "1"},
      {"-MR -ME", 0, NUM(message_language), "0"},
      {"-Q", 0, NUM(quiet), "1"},
      {"-Q -Q-", 0, NUM(quiet), "0"},
      {"-Q?", 0, NUM(option_q_query), "1"},
      {"-Q?-", 0, NUM(option_q_query), "0"},
      {"-SI", 0, NUM(option_si), "1"},
      {"-SO", 0, NUM(echo_output), "1"},
      {"-SE-", 0, NUM(show_banner), "0"},
      {"-SM", 0, NUM(option_sm), "1"},
      {"-ST-", 0, NUM(option_st), "0"},
      {"-S", 0, NUM(option_st), "1"},
      {"-T", 0, NUM(article_text_off), N('T')},
      {"-TUx", 0, NUM(caps_untranslated), N('X')},
      {"-TU", 0, NUM(caps_untranslated), "0"},
      {"-TUx -TU-", 0, NUM(caps_untranslated), "0"},
      {"-U", 0, NUM(log_unknown), "1"},
      {"-U -U-", 0, NUM(log_unknown), "0"},
      {"-UW", 0, NUM(option_uw), "1"},
      {"-WI", 0, NUM(source_echo), "1"},
      {"-WW", 0, NUM(echo_output), "1"},
      {"-WO", 0, NUM(write_output), "1"},
      {"-WM", 0, NUM(option_wm), "1"},
      {"-W", 0, NUM(write_output), "1"},
      {"-W -W-", 0, NUM(write_output), "0"},
      {"-X", 0, NUM(latin_output), "1"},
      {"-X -X-", 0, NUM(latin_output), "0"},
      {"-\\N", 0, NUM(line_mode), "1"},
      {"-\\N -\\", 0, NUM(line_mode), "0"},
      {"-\\T", 0, NUM(tab_ends_sentence), "1"},
      {"-K -V -Y -Z -9", 0, NUM(output_mode), N('A')},  // letters without options
      {"-F", 0, NUM(output_format), "1"},
      {"-F -F-", 0, NUM(output_format), "0"},
      {"-FL", 0, NUM(option_fl), "1"},
      {"-L-", 0, NUM(transliterate), "0"},
      {"-L+", 0, NUM(transliterate), "1"},
      {"-LX", 0, NUM(transliterate), "1"},
      {"-LA", 0, NUM(keep_line_layout), "1"},
      {"-LA-", 0, NUM(keep_line_layout), "0"},
      {"-LXY", kOptionBadValue, NUM(transliterate), "0"},
      {"-L EN", 0, [](const CEngine& e) { return std::string(e.settings->language_pair, 4); }, "ENEN"},
      {"-P", 0, NUM(paragraph_mode), "1"},
      {"-P -P-", 0, NUM(paragraph_mode), "0"},
      {"-EE", 0, NUM(option_ee), "1"},
      {"-EE", 0, NUM(keep_unknown), "1"},
      {"-EE -EE-", 0, NUM(option_ee), "0"},
      {"-E", 0, NUM(keep_unknown), "1"},
      {"-E -E-", 0, NUM(keep_unknown), "0"},
  };
  // Rows that name the same option, such as the two -EE rows, are checked on separate engines.
  for (const OptionCase& c : cases) Check(c);
}

TEST(OptionTable, NumbersTheirValuePositionsAndRanges) {
  // A c2 value starts one character after the letter pair: in -R72 the '7' is skipped and 2 is
  // read, then refused, and in -P100 "00" gives 0. -LH takes 5, 10 and 25 and refuses 4 and 100,
  // keeping 20. -LS stores its value plus one (100 gives 101). -LB, -LE, -CB and -CE store their
  // value minus one (4 gives 3, 0 gives -1) and refuse values below 0 and from 2147483648 up; a
  // '$' reads hex, so $10 is 16.
  const OptionCase cases[] = {
      // Values from c2: one separator character after the letter pair.
      {"-LH10", 0, NUM(max_lines), "10"},
      {"-LH5", 0, NUM(max_lines), "5"},
      {"-LH25", 0, NUM(max_lines), "25"},
      {"-LH4", kOptionBadValue, NUM(max_lines), "20"},
      {"-LH100", kOptionBadValue, NUM(max_lines), "20"},  // rejected: not stored
      {"-LS100", 0, NUM(max_line_length), "101"},
      {"-LS81", 0, NUM(max_line_length), "82"},
      {"-LS3072", 0, NUM(max_line_length), "3073"},
      {"-LS80", kOptionBadValue, NUM(max_line_length), "3073"},
      {"-LS3073", kOptionBadValue, NUM(max_line_length), "3073"},
      {"-LI5", 0, NUM(input_left_margin), "5"},
      {"-LI3073", kOptionBadValue, NUM(input_left_margin), "0"},
      {"-LO7", 0, NUM(left_margin), "7"},
      {"-LO-1", kOptionBadValue, NUM(left_margin), "0"},
      {"-LE3", 0, NUM(end_line), "2"},
      {"-LB4", 0, NUM(start_line), "3"},
      {"-CE5", 0, NUM(end_column), "4"},
      {"-CB3", 0, NUM(start_column), "2"},
      {"-LB1", 0, NUM(start_line), "0"},
      {"-LB0", 0, NUM(start_line), "-1"},
      {"-LB$7FFFFFFF", 0, NUM(start_line), "2147483646"},
      // Numbers below 0 are no line or column; the lowest one would overflow.
      {"-LB2147483648", kOptionBadValue, NUM(start_line), "0"},
      {"-LB-2147483648", kOptionBadValue, NUM(start_line), "0"},
      {"-LB$80000000", kOptionBadValue, NUM(start_line), "0"},
      {"-LE2147483648", kOptionBadValue, NUM(end_line), "0"},
      {"-LE-1", kOptionBadValue, NUM(end_line), "0"},
      {"-CB2147483648", kOptionBadValue, NUM(start_column), "0"},
      {"-CE$80000000", kOptionBadValue, NUM(end_column), "0"},
      {"-CE$FFFFFFFF", kOptionBadValue, NUM(end_column), "0"},
      {"-R 80", 0, NUM(right_margin), "80"},
      {"-R72", kOptionBadValue, NUM(right_margin), "72"},  // reads "2"
      {"-R 24", kOptionBadValue, NUM(right_margin), "72"},
      {"-R 3073", kOptionBadValue, NUM(right_margin), "72"},
      {"-RI 100", 0, NUM(input_right_margin), "100"},
      {"-RI 3073", kOptionBadValue, NUM(input_right_margin), "3072"},
      {"-PE 100", 0, NUM(end_offset), "100"},
      {"-P 100", 0, NUM(start_offset), "100"},
      {"-P100", 0, NUM(start_offset), "0"},  // reads "00"
      {"-P $10", 0, NUM(start_offset), "16"},
      // Values from c3: two characters after the letter.
      {"-ES", 0, TEXT(gap_text), "      "},
      {"-ES-", 0, NUM(gap_length), "0"},
      {"-ES-", 0, TEXT(gap_text), ""},
      {"-ES=5", 0, TEXT(gap_text), "     "},
      {"-ES=15", 0, NUM(gap_length), "15"},
      {"-ES=2", kOptionBadValue, NUM(gap_length), "0"},
      {"-ES20", kOptionBadValue, NUM(gap_length), "0"},
      {"-ES=16", kOptionBadValue, TEXT(gap_text), "      "},
      {"-EW", 0, NUM(indent_limit), "5"},
      {"-EW-", 0, NUM(indent_limit), "0"},
      {"-EW=9", 0, NUM(indent_limit), "9"},
      {"-EW=-1", kOptionBadValue, NUM(indent_limit), "0"},
      {"-FI=koi8", 0, NUM(input_code_page), "3"},
      {"-FIkoi8", 0, NUM(input_code_page), "0"},  // compares "oi8"
      {"-FI=MAC", 0, NUM(input_code_page), "2"},
      {"-FI=iso", 0, NUM(input_code_page), "4"},
      {"-FI=qwerty", 0, NUM(input_code_page), "5"},
      {"-FO=html", 0, NUM(output_code_page), "6"},
      {"-FO=ansi", 0, NUM(output_code_page), "1"},
      {"-FO=ansi -FO=oem", 0, NUM(output_code_page), "0"},
  };
  // A c3 value starts two characters after the letter: -ES=5 gives five blanks and -ES20 reads
  // "0", which is refused. In -FIkoi8 the compared text is "oi8", no known name, and the code page
  // stays 0. A later -FO replaces an earlier one.
  for (const OptionCase& c : cases) Check(c);
}

TEST(OptionTable, NamesAndTheirErrors) {
  // -D needs a blank and a name, so "-Dx" gives kOptionNoName, and the directory gets a trailing
  // '/' when it lacks one. "-Iwork.txt" reads from c2 and drops the 'w'; "-Ox" leaves an empty
  // name but still sets output_to_file. A '#' or '+' before a name sends it to the not-words or
  // prefix file. Plain words fill input, then output; a second -I or -O, or a third name, gives
  // kOptionTooManyNames and keeps the first. After "--" words are names whatever their first
  // character.
  const OptionCase cases[] = {
      {"-D", kOptionNoName, TEXT(library_dir), ""},
      {"-Dx", kOptionNoName, TEXT(library_dir), ""},
      {"-D /opt/lib", 0, TEXT(library_dir), "/opt/lib/"},
      {"-D c:/lib -N", 0, TEXT(library_dir), "c:/lib/"},
      {"-D /opt/lib/", 0, TEXT(library_dir), "/opt/lib/"},
      {"-J", kOptionNoName, TEXT(user_dic_file), ""},
      {"-J user.dic", 0, TEXT(user_dic_file), "user.dic"},
      {"-I", kOptionNoName, TEXT(input_path), "*.*"},
      {"-I in.txt", 0, TEXT(input_path), "in.txt"},
      {"-I in.txt", 0, ENGINE(input_from_file), "1"},
      {"-I in.txt", 0, ENGINE(dic_list_given), "1"},  // the list is taken as given
      {"-Iwork.txt", 0, TEXT(input_path), "ork.txt"},
      {"-I #nw.txt", 0, TEXT(not_words_file), "nw.txt"},
      {"-I +p.pre", 0, TEXT(prefix_file), "p.pre"},
      {"-I=-", 0, ENGINE(dic_list_given), "0"},  // a console name marks no list
      {"-O", kOptionNoName, TEXT(output_path), "*.*"},
      {"-O+", 0, TEXT(output_path), "*.*"},
      {"-Ox", 0, TEXT(output_path), ""},  // the value starts at c2: an empty name
      {"-Ox", 0, ENGINE(output_to_file), "1"},
      {"-O-", 0, NUM(log_to_file), "0"},
      {"-O- -O+", 0, NUM(log_to_file), "1"},
      {"-O out.txt", 0, TEXT(output_path), "out.txt"},
      {"-O out.txt", 0, ENGINE(output_to_file), "1"},
      {"in.txt", 0, TEXT(input_path), "in.txt"},
      {"in.txt", 0, ENGINE(dic_list_given), "0"},  // a plain name keeps the defaults
      {"in.txt out.txt", 0, TEXT(output_path), "out.txt"},
      // A second input or output name is refused, not taken over the first.
      {"in.txt -I other.txt", kOptionTooManyNames, TEXT(input_path), "in.txt"},
      {"in.txt out.txt -O o2.txt", kOptionTooManyNames, TEXT(output_path), "out.txt"},
      {"-O a.txt -O b.txt", kOptionTooManyNames, TEXT(output_path), "a.txt"},
      {"- -O b.txt", 0, TEXT(output_path), "b.txt"},  // the console input, then the output
      {"in.txt - -O b.txt", kOptionTooManyNames, TEXT(output_path), "-"},
      // After a lone "--" the words are file names, whatever they begin with.
      {"-- @in.txt", 0, TEXT(input_path), "@in.txt"},
      {"-- in.txt #out.txt", 0, TEXT(output_path), "#out.txt"},
      {"-- a b c", kOptionTooManyNames, TEXT(output_path), "*.*"},
      {"-N --", 0, TEXT(input_path), "*.*"},
      {"-I in.txt out.txt", 0, TEXT(input_path), "in.txt out.txt"},  // one option: the name swallows
      {"#nw.txt", 0, TEXT(not_words_file), "nw.txt"},
      {"+p.pre", 0, TEXT(prefix_file), "p.pre"},
      {"/tmp/in.txt", 0, TEXT(input_path), "/tmp/in.txt"},
      {"-O /tmp/out.txt", 0, TEXT(output_path), "/tmp/out.txt"},
  };
  // Every row starts from the defaults, where input_path and output_path are "*.*" and library_dir
  // is empty.
  for (const OptionCase& c : cases) Check(c);
}

// The word missing.PRO is stored as the input path, and its failed load gives a nonzero result and
// a nonzero option_status.
TEST(OptionTable, AProjectThatCannotBeLoadedIsABadArgument) {
  qxtest::EngineWithDefaults fixture;
  CEngine& e = fixture.engine();
  EXPECT_NE(e.ApplyOptionText("missing.PRO"), 0);
  EXPECT_NE(e.option_status, 0);
  EXPECT_STREQ(e.settings->input_path, "missing.PRO");
}

// -N is applied before the refused -LH100 and stays; -T after it is never applied, and the CR LF
// at the end does not change the result.
TEST(OptionTable, TheFirstRejectedOptionStopsTheText) {
  qxtest::EngineWithDefaults fixture;
  CEngine& e = fixture.engine();
  EXPECT_EQ(e.ApplyOptionText("-N -LH100 -T\r\n"), kOptionBadValue);
  EXPECT_EQ(+e.settings->output_mode, 'N');
  EXPECT_EQ(+e.settings->article_text_off, 0);
}

// Each spelling, with lower case -h and the '/' prefix among them, returns 0 and sets
// g_help_requested to 1.
TEST(OptionTable, HelpOptionsAskForTheHelpPage) {
  for (const char* text : {"-?", "-H", "/?", "-h"}) {
    qxtest::EngineWithDefaults fixture;
    EXPECT_EQ(fixture.engine().ApplyOptionText(text), 0);
    EXPECT_EQ(g_help_requested, 1) << text;
  }
}

// Lone '-' words fill the input, then the output; a third has no place and gives
// kOptionTooManyNames, and a lone '/' is no console name and gives kOptionBadValue.
TEST(OptionTable, ALonePrefixNamesTheConsoleForInputThenOutput) {
  qxtest::EngineWithDefaults fixture;
  CEngine& e = fixture.engine();
  EXPECT_EQ(e.SetOption("-"), 0);
  EXPECT_STREQ(e.settings->input_path, "-");
  EXPECT_EQ(e.SetOption("-"), 0);
  EXPECT_STREQ(e.settings->output_path, "-");
  EXPECT_EQ(e.SetOption("-"), kOptionTooManyNames);
  EXPECT_EQ(e.SetOption("/"), kOptionBadValue);
}

// Path fields keep at most 259 characters; -D keeps 258 so that its trailing '/' still fits, the
// rate text keeps 79 and the tag filter 64.
TEST(OptionTable, NamesLongerThanTheirFieldsAreCutAtTheFieldSize) {
  std::string just_fits(259, 'f');
  qxtest::EngineWithDefaults fixture;
  CEngine& e = fixture.engine();
  EXPECT_EQ(e.SetOption(("-O " + std::string(300, 'o')).c_str()), 0);
  EXPECT_EQ(std::string(e.settings->output_path), std::string(259, 'o'));
  EXPECT_EQ(e.SetOption(("-I " + std::string(260, 'i')).c_str()), 0);
  EXPECT_EQ(std::string(e.settings->input_path), std::string(259, 'i'));
  EXPECT_EQ(e.SetOption(("-D " + std::string(300, 'd')).c_str()), 0);  // room kept for '/'
  EXPECT_EQ(std::string(e.settings->library_dir), std::string(258, 'd') + "/");
  EXPECT_EQ(e.SetOption(("-J " + std::string(300, 'j')).c_str()), 0);
  EXPECT_EQ(std::strlen(e.settings->user_dic_file), 259u);
  EXPECT_EQ(e.SetOption(("-$" + std::string(100, '1')).c_str()), 0);
  EXPECT_EQ(std::string(e.settings->rate_text), std::string(79, '1'));
  EXPECT_EQ(e.SetOption(("-#" + std::string(100, 'V')).c_str()), 0);
  EXPECT_EQ(std::strlen(e.settings->tag_filter), 64u);
  qxtest::EngineWithDefaults second;
  // Blanks after a name are dropped before it is stored, so a 259-character name followed by two
  // blanks is kept whole.
  EXPECT_EQ(second.engine().SetOption(("-O " + just_fits + "  ").c_str()), 0);  // trailing blanks are no part
  EXPECT_EQ(std::string(second.engine().settings->output_path), just_fits);
}

// An option line in the input text may not name an input, output, library, user dictionary, option
// file or dictionary list, nor give a plain name; each is refused with kOptionBadValue, the names
// keep their defaults, and input_options_only is 0 again after the call.
TEST(OptionTable, InputOptionLinesNameNoFileOrDirectory) {
  const char* refused[] = {"-I in.txt", "-O out.txt",     "-D /tmp",  "-J u.dic",
                           "-I @opts",  "-CDEEN a.dic:1", "plain.txt"};
  for (const char* text : refused) {
    qxtest::EngineWithDefaults fixture;
    CEngine& e = fixture.engine();
    EXPECT_EQ(e.ApplyInputOptionText(text), kOptionBadValue) << text;
    EXPECT_STREQ(e.settings->input_path, "*.*") << text;
    EXPECT_STREQ(e.settings->output_path, "*.*") << text;
    EXPECT_STREQ(e.settings->library_dir, "") << text;
    EXPECT_EQ(e.input_options_only, 0);
  }
  qxtest::EngineWithDefaults fixture;
  // Options that name nothing are applied from an input line as usual.
  EXPECT_EQ(fixture.engine().ApplyInputOptionText("-X -LH10"), 0);
  EXPECT_EQ(+fixture.settings().latin_output, 1);
  EXPECT_EQ(+fixture.settings().max_lines, 10);
}

// Topic names may be parted by ';' or ','; each keeps at most eight characters, and an
// eight-character name is followed by the entry's zero field. The list takes 15 names, so 20 give
// topic_count 15 and leave entry 15 empty, and -SL- turns topics off and empties the list.
TEST(OptionTable, TopicListsTakeAtMostFifteenNamesOfEightCharacters) {
  qxtest::EngineWithDefaults fixture;
  CEngine& e = fixture.engine();
  EXPECT_EQ(e.ApplyOptionText("-SL  medicine;law,verylongname"), 0);
  const TOPIC_ENTRY* list = e.settings->topic_lists[0];
  EXPECT_STREQ(list[0].name, "medicine");
  EXPECT_STREQ(list[1].name, "law");
  EXPECT_EQ(std::string(list[2].name, 8), "verylong");
  EXPECT_EQ(list[2].zero, 0);
  EXPECT_EQ(e.topic_count, 3);
  std::string many = "-SL  ";
  for (int i = 0; i < 20; ++i) many += "t" + std::to_string(i) + ";";
  // topic_count adds up across options, so it is set back to 0 before the second list.
  e.topic_count = 0;
  EXPECT_EQ(e.ApplyOptionText(many.c_str()), 0);
  EXPECT_EQ(e.topic_count, 15);
  EXPECT_STREQ(list[14].name, "t14");
  EXPECT_STREQ(list[15].name, "");
  EXPECT_EQ(e.ApplyOptionText("-SL-"), 0);
  EXPECT_EQ(+e.settings->use_topics, 0);
  EXPECT_STREQ(list[0].name, "");
}

// -CDEEN takes name:mode entries parted by ';', ends the list with a null name and sets
// dic_list_given. "-C0" followed by a name replaces only entry 0 and keeps b.dic, and
// FormatDictionaryListOption writes the list back as an option on a new line.
TEST(OptionTable, DictionaryListOptionReplacesTheListOrOneEntry) {
  qxtest::EngineWithDefaults fixture;
  CEngine& e = fixture.engine();
  EXPECT_EQ(e.ApplyOptionText("-CDEEN a.dic:1;b.dic:2"), 0);
  DIC_LIST_ENTRY* list = g_current_dic_list;
  ASSERT_NE(list, nullptr);
  EXPECT_STREQ(list[0].name, "a.dic");
  EXPECT_EQ(list[0].mode, 1);
  EXPECT_STREQ(list[1].name, "b.dic");
  EXPECT_EQ(list[1].mode, 2);
  EXPECT_EQ(list[2].name, nullptr);
  EXPECT_EQ(e.dic_list_given, 1);
  EXPECT_EQ(e.SetOption("-C0   c.dic:1"), 0);
  EXPECT_STREQ(list[0].name, "c.dic");
  EXPECT_STREQ(list[1].name, "b.dic");
  char text[512] = "";
  e.FormatDictionaryListOption(text, sizeof(text));
  EXPECT_STREQ(text, "\n-CDEEN c.dic:1;b.dic:2");
}

// Names past the tenth are dropped: entry 9 holds d9.dic and entry 10 the null end, and names
// without ":mode" are taken.
TEST(OptionTable, ElevenDictionariesFillTheTenEntries) {
  qxtest::EngineWithDefaults fixture;
  CEngine& e = fixture.engine();
  std::string option = "-CDEEN ";
  for (int i = 0; i < 11; ++i) option += "d" + std::to_string(i) + ".dic;";
  EXPECT_EQ(e.SetOption(option.c_str()), 0);
  DIC_LIST_ENTRY* list = g_current_dic_list;
  EXPECT_STREQ(list[9].name, "d9.dic");
  EXPECT_EQ(list[10].name, nullptr);
  EXPECT_EQ(e.dic_list_given, 1);
}

// An empty name list returns 1, leaves entry 0 null and marks the list given again after
// dic_list_given was cleared.
TEST(OptionTable, ADictionaryListWithoutNamesEmptiesTheListAndMarksItGiven) {
  qxtest::EngineWithDefaults fixture;
  CEngine& e = fixture.engine();
  EXPECT_EQ(e.SetOption("-CDEEN a.dic"), 0);
  e.dic_count = 0;
  e.dic_list_given = 0;
  EXPECT_EQ(e.SetDictionaryListOption("D.EN", ""), 1);
  EXPECT_EQ(g_current_dic_list[0].name, nullptr);
  EXPECT_EQ(e.dic_list_given, 1);
}

}  // namespace
