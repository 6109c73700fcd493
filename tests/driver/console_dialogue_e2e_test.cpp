// The converter driven as a user drives it: answers on standard input, the
// whole console transcript compared byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "../neutral/result_text.hpp"
#include "../support/scratch_dir.hpp"

namespace rada {
namespace {

namespace fs = std::filesystem;
using test::RunResult;
// What a result conversion that finds none of its result files says.
const auto& no_results = test::no_result_file_warning;

const std::string kBanner =
    "\r\n"
    "  *** RADA_RA2RI6_VOR ***\r\n"
    "       Version 1.6 (Feb.04, 2022)\r\n"
    "    ... to convert RA2ZU6 DATA and NASTRAN(*.NAS) DATA to each other.\r\n"
    "\r\n"
    "  * PLEASE SELECT WHICH CONVERSION TO EXECUTE. (DEFAULT:0)\r\n"
    "           0 : RA2ZU6(INPUT)  ---> NASTRAN(*.NAS)\r\n"
    "           1 : NASTRAN(*.NAS) ---> RA2ZU6(INPUT,*.INP)\r\n"
    "           2 : RA2ZU6(INPUT)  ---> NASTRAN(*.NAS)\r\n"
    "               RA2ZU6(TP18,20,02,06)---> NEUTRAL(*.NEU)\r\n";
const std::string kFilePrompt = "\r\n  * PLEASE INPUT FILE NAME.\r\n";
const std::string kMiss = "        ** FILE DOES NOT EXIST !\r\n\r\n";
const std::string kAbort = "  *** ERROR !!! FILE DOES NOT EXIST. ABORT.\r\n\r\n";
const std::string kFreeField =
    "\r\n  * PLEASE SELECT WHETHER TO CREATE FREE FIELD DATA. (DEFAULT:0)\r\n"
    "           0 : CREATE.\r\n"
    "           1 : CREATE LEFT FF DATA.\r\n"
    "           2 : CREATE RIGHT FF DATA.\r\n"
    "          10 : NOT CREATE.\r\n";
const std::string kFormat =
    "\r\n  * PLEASE SELECT OUTPUT FILE FORMAT. (DEFAULT:0)\r\n"
    "           0 : LARGE FIELD FORMAT (16 DIGIT).\r\n"
    "           1 : SMALL FIELD FORMAT (8 DIGIT).\r\n";
const std::string kCoord =
    "\r\n  * PLEASE SELECT COORDINATE SYSTEM IN INPUT FILE. (DEFAULT:0)\r\n"
    "           0 : X-Y.\r\n"
    "           1 : X-Z.\r\n";
const std::string kPlaneY = "  * PLEASE INPUT Y COORDINATE OF 2D PLANE. (DEFAULT:0)\r\n";
const std::string kDataNo =
    "\r\n  * PLEASE INPUT DATA NUMBER OF NEUTRAL FILE. (>0) (DEFAULT:1)\r\n";
const std::string kFactors =
    "\r\n  * PLEASE INPUT \"MULTIPLICATION FACTORS OF OUTPUT DATA\" FILE NAME.\r\n";
const std::string kFactorsMiss =
    "        ** FILE DOES NOT EXIST. MULTIPLICATION FACTORS ARE SET TO 1.\r\n\r\n";
const std::string kMode1Prompt = "\r\n  * PLEASE INPUT MODE1 FILE NAME.\r\n";
const std::string kDxfPrompt = " INFORMATION FILE FOR DXF CONVERSION\r\n";
// "*** 変換後のデータは必ず内容をご確認ください。***" in Shift-JIS, as a free-form line.
const std::string kCheckLine =
    " *** \x95\xcf\x8a\xb7\x8c\xe3\x82\xcc\x83\x66\x81\x5b\x83\x5e\x82\xcd\x95\x4b\x82\xb8"
    "\x93\xe0\x97\x65\x82\xf0\x82\xb2\x8a\x6d\x94\x46\x82\xad\x82\xbe\x82\xb3\x82\xa2\x81\x42***"
    "\r\n\r\n";
const std::string kEnd = "***NORMAL END***\r\n";

const std::string kModeNotFound =
    "  **** ERROR NO. 2800\r\n"
    "                    *** CARD IS NOT FOUND!!!  CARD[MODE] ***\r\n";

// A deck of one node: the least a road converts.
const std::string kOneNodeDeck =
    "MODE           1\r\n"
    "NODE           1\r\n"
    "       1             0.0             0.0\r\n";

class ConsoleDialogue : public test::ScratchDirTest {
 protected:
  RunResult run(const std::string& input) { return test::run_program(RADA_EXE, input); }
};

TEST_F(ConsoleDialogue, BadAnswerThenThreeMissingNamesGivesUp) {
  RunResult r = run("abc\nnope1.txt\nnope2.txt\nnope3.txt\n");
  EXPECT_EQ(r.out, kBanner + kFilePrompt + kMiss + kFilePrompt + kMiss + kFilePrompt + kMiss +
                       kAbort + kEnd);
  EXPECT_EQ(r.exit_status, 1);
  EXPECT_EQ(r.err, "");
}

TEST_F(ConsoleDialogue, EndOfInputAtTheNamePromptCountsAsMisses) {
  RunResult r = run("0\n");
  EXPECT_EQ(r.out, kBanner + kFilePrompt + kMiss + kFilePrompt + kMiss + kFilePrompt + kMiss +
                       kAbort + kEnd);
  EXPECT_EQ(r.exit_status, 1);
}

// A deck of which nothing is there is asked for again, however its look-up
// finds that out: a folder, a path through a file, a link that leads
// nowhere, a name longer than any file's.
TEST_F(ConsoleDialogue, ADeckNameOfWhichNothingIsThereIsAskedForAgain) {
  put("model.txt", kOneNodeDeck);
  fs::create_directory("sub");
  fs::create_symlink("gone.txt", "link.txt");
  for (const std::string& name : {std::string("sub"), std::string("model.txt/x.txt"),
                                  std::string("link.txt"), std::string(252, 'm') + ".txt"}) {
    RunResult r = run("0\n" + name + "\nmodel.txt\n0\n0\n");
    EXPECT_EQ(r.out, kBanner + kFilePrompt + kMiss + kFilePrompt + kFreeField + kFormat + kEnd)
        << name;
    EXPECT_EQ(r.exit_status, 0) << name;
  }
  EXPECT_TRUE(fs::exists("model.nas"));
}

TEST_F(ConsoleDialogue, UnreadableAnswersTakeTheDefaults) {
  put("model.txt", kOneNodeDeck);
  // Conversion answers "", abc, 5 and -1 all mean conversion 0; free field
  // 3 and format 2 fall back as well: the questions stay those of answer 0.
  for (const char* answer : {"", "abc", "5", "-1", "0"}) {
    RunResult r = run(std::string(answer) + "\nmodel.txt\n3\n2\n");
    EXPECT_EQ(r.out, kBanner + kFilePrompt + kFreeField + kFormat + kEnd)
        << "answer '" << answer << "'";
    EXPECT_EQ(r.exit_status, 0);
  }
  EXPECT_TRUE(fs::exists("model.nas"));
}

TEST_F(ConsoleDialogue, ConversionOneAndHiddenNineAskTheCoordinateQuestion) {
  put("mesh.nas", "GRID\n");
  // Answer 1 writes the deck with ".inp", the hidden 9 with ".tmp".
  for (const char* answer : {"1", "9"}) {
    RunResult r = run(std::string(answer) + "\nmesh.nas\n10\n1\n");
    EXPECT_EQ(r.out, kBanner + kFilePrompt + kFreeField + kCoord + kCheckLine + kEnd) << answer;
    EXPECT_EQ(r.exit_status, 0);
  }
  EXPECT_TRUE(fs::exists("mesh.inp"));
  EXPECT_TRUE(fs::exists("mesh.tmp"));
  // The hidden coordinate answer 2 asks for the y of the plane, without an
  // empty line before the question.
  RunResult r = run("1\nmesh.nas\n0\n2\nabc\n");
  EXPECT_EQ(r.out, kBanner + kFilePrompt + kFreeField + kCoord + kPlaneY + kCheckLine + kEnd);
}

TEST_F(ConsoleDialogue, HiddenNinetyNineReadsTheDxfInformationFile) {
  put("model.txt", kOneNodeDeck);
  put("dxf.txt", "0\nN\n0\n");
  RunResult r = run("99\nmodel.txt\n0\n1\nmissing.txt\ndxf.txt\n");
  // A mistyped information file is asked for again, with the reason, and is
  // not created; the road writes the bulk data and goes on to the drawing,
  // which prints the last line.
  EXPECT_EQ(r.out,
            kBanner + kFilePrompt + kFreeField + kFormat + kDxfPrompt + kMiss + kDxfPrompt + kEnd);
  EXPECT_FALSE(fs::exists("missing.txt"));
  EXPECT_TRUE(fs::exists("model_acad.nas"));
  EXPECT_TRUE(fs::exists("model_acad.dxf"));
  EXPECT_EQ(r.exit_status, 0);
}

TEST_F(ConsoleDialogue, DxfInformationNamesThatDoNotOpenAreRefusedWithTheirReason) {
  put("model.txt", kOneNodeDeck);
  put("my dxf.txt", "0\nN\n0\n");
  fs::create_directory("sub");
  const std::string head = kBanner + kFilePrompt + kFreeField + kFormat;
  const std::string cut =
      "        ** FILE DOES NOT EXIST ! THE NAME WAS READ AS my: PUT A NAME WITH BLANKS, COMMAS "
      "OR SLASHES IN QUOTES.\r\n\r\n";
  const std::string directory = "        ** FILE CANNOT BE OPENED ! IOSTAT = 9\r\n\r\n";
  const std::string end_of_input = "        ** NO FILE NAME: END OF INPUT !\r\n\r\n";
  const std::string give_up =
      "  *** ERROR !!! NO INFORMATION FILE FOR DXF CONVERSION. ABORT.\r\n\r\n";
  struct Case {
    const char* answers;
    std::string expected;
    int exit_status;
  } cases[] = {
      // Three names refused, each with its reason: the dialogue gives up
      // and no road runs.
      {"my dxf.txt\nsub\nnone.txt\n",
       head + kDxfPrompt + cut + kDxfPrompt + directory + kDxfPrompt + kMiss + give_up + kEnd, 1},
      // The end of the input ends the dialogue the same way.
      {"",
       head + kDxfPrompt + end_of_input + kDxfPrompt + end_of_input + kDxfPrompt + end_of_input +
           give_up + kEnd,
       1},
      {"''\nnone.txt\n",
       head + kDxfPrompt + "        ** NO FILE NAME GIVEN !\r\n\r\n" + kDxfPrompt + kMiss +
           kDxfPrompt + end_of_input + give_up + kEnd,
       1},
      // Empty lines, and lines of blanks and tabs, are passed over; a name
      // with a blank is taken in quotes, at the third try.
      {"\n \t \n\t\nsub\n\"my\"\n'my dxf.txt'\n",
       head + kDxfPrompt + directory + kDxfPrompt + kMiss + kDxfPrompt + kEnd, 0},
  };
  for (const Case& c : cases) {
    RunResult r = run(std::string("99\nmodel.txt\n0\n1\n") + c.answers);
    EXPECT_EQ(r.out, c.expected) << c.answers;
    EXPECT_EQ(r.err, "") << c.answers;
    EXPECT_EQ(r.exit_status, c.exit_status) << c.answers;
    EXPECT_EQ(fs::exists("model_acad.dxf"), c.exit_status == 0) << c.answers;
    fs::remove("model_acad.nas");
    fs::remove("model_acad.dxf");
  }
  EXPECT_FALSE(fs::exists("none.txt"));
  EXPECT_FALSE(fs::exists("my"));
}

TEST_F(ConsoleDialogue, DxfInformationThatEndsEarlyStopsTheRun) {
  put("model.txt", "TYPE\n");
  put("dxf.txt", "1\nCOLOR.TXT\n1\n");  // record 3 is 1, so record 4 is needed
  RunResult r = run("99\nmodel.txt\n0\n0\ndxf.txt\n");
  EXPECT_EQ(r.out, kBanner + kFilePrompt + kFreeField + kFormat + kDxfPrompt);
  EXPECT_EQ(r.err,
            "rada_ra2ri6_vor: severe (24): end-of-file during read, unit 9999, file dxf.txt\r\n");
  EXPECT_EQ(r.exit_status, 24);
}

TEST_F(ConsoleDialogue, ConversionTwoAsksForTheModeOneDeckOnlyWhenNeeded) {
  put("mode1.txt", "MODE    \n");
  put("mode1.txt", kOneNodeDeck + "TYPE\r\n");
  put("mode2.txt", std::string("TYPE\nMODE           2\n"));
  put("plain.txt", "TYPE\n");
  put("old2.txt", "TITLE\nCONTROL\n    2\n");
  // An old deck of blank cards from the TYPE card to the property values,
  // but for one node on the BOUND card and in the node table.
  put("old1.txt", "CONTROL   \n    1\n\n\n    1\n" + std::string(11, '\n') +
                      "NODAL POINTS\n    1       0.0       0.0\nMOTION\n\nFREEFIELD\n");
  // Nine lines, as a factors file has at least.
  put("factors.txt", "1.0\n" + std::string(8, '\n'));
  const std::string head = kBanner + kFilePrompt + kDataNo + kFactors;
  struct Case {
    const char* input;
    std::string expected;
    int exit_status;
  } cases[] = {
      {"2\nmode1.txt\n0\n\n", head + kFactorsMiss + no_results("mode1") + kEnd, 0},
      {"3\nplain.txt\n-3\nfactors.txt\n", head + kModeNotFound + kEnd, 1},
      {"2\nmode2.txt\n\nfactors.txt\nnone.txt\nmode1.txt\n",
       head + kMode1Prompt + kMiss + kMode1Prompt + no_results("mode2") + kEnd, 0},
      {"2\nold2.txt\n1\nfactors.txt\nold1.txt\n", head + kMode1Prompt + no_results("old2") + kEnd,
       0},
      {"2\nmode2.txt\n1\nfactors.txt\nx\ny\nz\n",
       head + kMode1Prompt + kMiss + kMode1Prompt + kMiss + kMode1Prompt + kMiss + kAbort + kEnd,
       1},
  };
  for (const Case& c : cases) {
    RunResult r = run(c.input);
    EXPECT_EQ(r.out, c.expected) << c.input;
    EXPECT_EQ(r.exit_status, c.exit_status) << c.input;
  }
}

TEST_F(ConsoleDialogue, ControlDeckOfAnotherModeIsRefusedWith1004) {
  put("old.txt", "CONTROL \n    2\n");
  RunResult r = run("0\nold.txt\n0\n0\n");
  EXPECT_EQ(r.out, kBanner + kFilePrompt + kFreeField + kFormat +
                       "  **** ERROR NO. 1004  **** CONVERT READ ERROR!!!  ****\r\n"
                       "                    *** ONLY MODE 1 CARD IS AVAILABLE !!! ***\r\n" +
                       kEnd);
  EXPECT_EQ(r.exit_status, 1);
  EXPECT_FALSE(fs::exists("old.nas"));
}

TEST_F(ConsoleDialogue, ControlCardWithoutModeLineStopsTheRun) {
  put("old.txt", "CONTROL\n");
  RunResult r = run("0\nold.txt\n0\n0\n");
  EXPECT_EQ(r.out, kBanner + kFilePrompt + kFreeField + kFormat);
  EXPECT_EQ(r.err,
            "rada_ra2ri6_vor: severe (24): end-of-file during read, unit 11, file old.txt\r\n");
  EXPECT_EQ(r.exit_status, 24);
  // The same deck probed by the dialogue of conversion 2.
  r = run("2\nold.txt\n1\n\n");
  EXPECT_EQ(r.out, kBanner + kFilePrompt + kDataNo + kFactors + kFactorsMiss);
  EXPECT_EQ(r.err,
            "rada_ra2ri6_vor: severe (24): end-of-file during read, unit 550, file old.txt\r\n");
  EXPECT_EQ(r.exit_status, 24);
}

TEST_F(ConsoleDialogue, ResultsOnlyAcceptsAMissingNameAndOpensTheNeutralFiles) {
  RunResult r = run("4\nrun1.dat\n\n\n");
  EXPECT_EQ(r.out,
            kBanner + kFilePrompt + kDataNo + kFactors + kFactorsMiss + no_results("run1") + kEnd);
  EXPECT_EQ(r.exit_status, 0);
  EXPECT_TRUE(fs::exists("run1.neu"));
  EXPECT_TRUE(fs::exists("geometry.neu"));
  EXPECT_FALSE(fs::exists("run1.dat"));
}

// Answer 4 needs a name, though not the name of a file: the result files
// and the neutral file are named after it. A blank answer (of blanks, of
// tabs or of both), or the end of the input, is no name, asked for again as
// a name of nothing is at the other answers; after the third the run ends,
// with nothing written.
TEST_F(ConsoleDialogue, ResultsOnlyTakesNeitherABlankNameNorTheEndOfTheInput) {
  const std::string three_misses =
      kBanner + kFilePrompt + kMiss + kFilePrompt + kMiss + kFilePrompt + kMiss + kAbort + kEnd;
  struct Case {
    std::string answers;
    std::string expected;
    int exit_status;
  } cases[] = {
      {"4\n", three_misses, 1},
      {"4\n\n   \n", three_misses, 1},
      {"4\n\t\n", three_misses, 1},
      {"4\n \t\n\t  \t \n\t\t\n", three_misses, 1},
      {"4\n\nrun1.dat\n\n\n",
       kBanner + kFilePrompt + kMiss + kFilePrompt + kDataNo + kFactors + kFactorsMiss +
           no_results("run1") + kEnd,
       0},
  };
  for (const Case& c : cases) {
    enter_fresh_dir("run" + std::to_string(&c - cases));
    RunResult r = run(c.answers);
    EXPECT_EQ(r.out, c.expected) << c.answers;
    EXPECT_EQ(r.err, "") << c.answers;
    EXPECT_EQ(r.exit_status, c.exit_status) << c.answers;
    EXPECT_EQ(fs::is_empty("."), c.exit_status != 0) << c.answers;
  }
  EXPECT_TRUE(fs::exists("run1.neu"));

  // Nor is a tab a name where a file bears it: it is asked for again, at
  // the deck prompt of answer 0 as at answer 4's, and nothing is made of it.
  enter_fresh_dir("tab");
  put("\t", kOneNodeDeck);
  for (const char* answer : {"0", "4"}) {
    RunResult r = run(std::string(answer) + "\n\t\n\t\n\t\n");
    EXPECT_EQ(r.out, three_misses) << answer;
    EXPECT_EQ(r.exit_status, 1) << answer;
    EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1) << answer;
  }
}

TEST_F(ConsoleDialogue, AnOutputThatIsTheInputItselfIsRefused) {
  put("job.neu", "keep me\n");
  RunResult r = run("4\n./job.neu\n\n\n");
  EXPECT_EQ(r.out, kBanner + kFilePrompt + kDataNo + kFactors + kFactorsMiss +
                       "  **** ERROR NO.15002 **** FILE OPEN ERROR ****\r\n"
                       "                    *** FILE NAME = ./job.neu  IOSTAT =    10 ***\r\n" +
                       kEnd);
  EXPECT_EQ(r.exit_status, 1);
  EXPECT_EQ(slurp("job.neu"), "keep me\n");
  EXPECT_FALSE(fs::exists("geometry.neu"));
}

TEST_F(ConsoleDialogue, AFileErrorOfANameTooLongForTheLineShowsItsEndAndTheStatus) {
  // Answer 4 takes a typed name of 256 characters without a dot as the base
  // name: no file can have the result files' names of 259 to 261
  // characters, so they are missing, and the result neutral file's name of
  // 260 characters does not open. The file-error line shows "..." and the
  // last 197 characters of that name, then the status.
  const std::string typed = std::string(200, 'a') + std::string(52, 'b') + "_end";
  RunResult r = run("4\n" + typed + "\n\n\n");
  EXPECT_EQ(r.out, kBanner + kFilePrompt + kDataNo + kFactors + kFactorsMiss +
                       "  **** ERROR NO.15002 **** FILE OPEN ERROR ****\r\n"
                       "                    *** FILE NAME = ..." +
                       std::string(137, 'a') + std::string(52, 'b') + "_end.neu" +
                       "  IOSTAT =    43 ***\r\n" + kEnd);
  EXPECT_EQ(r.exit_status, 1);
}

// An answer line longer than any record (1.1 MiB): passed over up to its
// line feed, and refused.
const std::string kLongAnswer = std::string(1153434, 'x');
const std::string kAnswerTooLong =
    "        ** THE ANSWER CANNOT BE READ: IT IS LONGER THAN 1048576 CHARACTERS !\r\n\r\n";
const std::string kAnswerNotAName = "        ** THE ANSWER CANNOT BE READ ! IOSTAT = 59\r\n\r\n";
const std::string kCannotReadAbort = "  *** ERROR !!! THE ANSWER CANNOT BE READ. ABORT.\r\n\r\n";

TEST_F(ConsoleDialogue, DxfInformationAnswersThatCannotBeReadAreRefusedAndAskedAgain) {
  put("model.txt", kOneNodeDeck);
  put("dxf.txt", "0\nN\n0\n");
  const std::string head = kBanner + kFilePrompt + kFreeField + kFormat;
  const std::string end_of_input = "        ** NO FILE NAME: END OF INPUT !\r\n\r\n";
  const std::string give_up =
      "  *** ERROR !!! NO INFORMATION FILE FOR DXF CONVERSION. ABORT.\r\n\r\n";
  struct Case {
    std::string answers;
    std::string expected;
    int exit_status;
  } cases[] = {
      // An unclosed quote is refused as such: the name that missed before
      // is not tried again, and the next answer is opened.
      {"none.txt\n\"dxf.txt\ndxf.txt\n",
       head + kDxfPrompt + kMiss + kDxfPrompt + kAnswerNotAName + kDxfPrompt + kEnd, 0},
      {"'dxf.txt\ndxf.txt\n", head + kDxfPrompt + kAnswerNotAName + kDxfPrompt + kEnd, 0},
      {kLongAnswer + "\ndxf.txt\n", head + kDxfPrompt + kAnswerTooLong + kDxfPrompt + kEnd, 0},
      // Three answers that cannot be read: the prompt gives up, no road runs.
      {"\"dxf.txt\n" + kLongAnswer + "\n'dxf'.txt\ndxf.txt\n",
       head + kDxfPrompt + kAnswerNotAName + kDxfPrompt + kAnswerTooLong + kDxfPrompt +
           kAnswerNotAName + give_up + kEnd,
       1},
      // The end of the input after a refused answer stays the end.
      {"'dxf.txt\n",
       head + kDxfPrompt + kAnswerNotAName + kDxfPrompt + end_of_input + kDxfPrompt + end_of_input +
           give_up + kEnd,
       1},
  };
  for (const Case& c : cases) {
    const std::string what = c.answers.substr(0, 20);
    RunResult r = run("99\nmodel.txt\n0\n1\n" + c.answers);
    EXPECT_EQ(r.out, c.expected) << what;
    EXPECT_EQ(r.err, "") << what;
    EXPECT_EQ(r.exit_status, c.exit_status) << what;
    EXPECT_EQ(fs::exists("model_acad.nas"), c.exit_status == 0) << what;
    EXPECT_EQ(fs::exists("model_acad.dxf"), c.exit_status == 0) << what;
    fs::remove("model_acad.nas");
    fs::remove("model_acad.dxf");
  }
}

TEST_F(ConsoleDialogue, FileNameAnswersTooLongToReadAreAskedAgain) {
  put("model.txt", kOneNodeDeck);
  put("mode2.txt", std::string("TYPE\nMODE           2\n"));
  struct Case {
    std::string input;
    std::string expected;
    int exit_status = 0;
  } cases[] = {
      {"0\n" + kLongAnswer + "\nmodel.txt\n0\n0\n",
       kBanner + kFilePrompt + kAnswerTooLong + kFilePrompt + kFreeField + kFormat + kEnd},
      // The mode-1 prompt starts from the typed name, which exists: the
      // refused answer must not leave the typed deck taken for the mode-1
      // deck.
      {"2\nmode2.txt\n\n\n" + kLongAnswer + "\nmodel.txt\n",
       kBanner + kFilePrompt + kDataNo + kFactors + kFactorsMiss + kMode1Prompt + kAnswerTooLong +
           kMode1Prompt + no_results("mode2") + kEnd},
      // Answer 4 takes a name that does not exist, but not one it could
      // not read.
      {"4\n" + kLongAnswer + "\nrun1.dat\n\n\n", kBanner + kFilePrompt + kAnswerTooLong +
                                                     kFilePrompt + kDataNo + kFactors +
                                                     kFactorsMiss + no_results("run1") + kEnd},
      // The end of the input after an answer that could not be read: the
      // name will never come, and the prompt gives up at once, saying why.
      {"0\n" + kLongAnswer + "\n",
       kBanner + kFilePrompt + kAnswerTooLong + kFilePrompt + kCannotReadAbort + kEnd, 1},
      {"2\nmode2.txt\n\n\n" + kLongAnswer + "\n",
       kBanner + kFilePrompt + kDataNo + kFactors + kFactorsMiss + kMode1Prompt + kAnswerTooLong +
           kMode1Prompt + kCannotReadAbort + kEnd,
       1},
      // At the factors prompt too, though the plain end of the input leaves
      // every factor 1.
      {"2\nmodel.txt\n\n" + kLongAnswer,
       kBanner + kFilePrompt + kDataNo + kFactors + kAnswerTooLong + kFactors + kCannotReadAbort +
           kEnd,
       1},
      {"2\nmodel.txt\n\n",
       kBanner + kFilePrompt + kDataNo + kFactors + kFactorsMiss + no_results("model") + kEnd},
  };
  for (const Case& c : cases) {
    RunResult r = run(c.input);
    EXPECT_EQ(r.out, c.expected) << c.input.substr(0, 12);
    EXPECT_EQ(r.exit_status, c.exit_status) << c.input.substr(0, 12);
  }
  EXPECT_TRUE(fs::exists("model.nas"));
  EXPECT_TRUE(fs::exists("mode2.neu"));
  EXPECT_TRUE(fs::exists("run1.neu"));
}

TEST_F(ConsoleDialogue, AFactorsAnswerThatCannotBeReadIsAskedAgainAndNeverTakenForOnes) {
  // Its first factor turns accelerations in Gal into m/s2.
  fs::copy_file(fs::path(EXAMPLES_DIR) / "factors.txt", "f.txt");
  const std::string head = kBanner + kFilePrompt + kDataNo;

  RunResult r = run("4\nrun.txt\n\n" + kLongAnswer + "\nf.txt\n");
  EXPECT_EQ(r.out, head + kFactors + kAnswerTooLong + kFactors + no_results("run") + kEnd);
  EXPECT_EQ(r.exit_status, 0);
  const std::string list = slurp("rada_ra2ri6_vor.lst");
  EXPECT_NE(list.find(" INPUT FILE NAME : f.txt\r\n"), std::string::npos) << list;
  EXPECT_NE(list.find("  NODE   / Acceleration :  1.00000E-02\r\n"), std::string::npos) << list;
  fs::remove("run.neu");

  // Three answers that cannot be read: the prompt gives up, nothing is
  // converted with factors of 1.
  r = run("4\nrun.txt\n\n" + kLongAnswer + "\n" + kLongAnswer + "\n" + kLongAnswer + "\nf.txt\n");
  EXPECT_EQ(r.out, head + kFactors + kAnswerTooLong + kFactors + kAnswerTooLong + kFactors +
                       kAnswerTooLong + kCannotReadAbort + kEnd);
  EXPECT_EQ(r.exit_status, 1);
  EXPECT_FALSE(fs::exists("run.neu"));
}

TEST_F(ConsoleDialogue, ADeckThatCannotBeReadWhileProbedStopsTheRun) {
  // Lines 1 and 2 of the deck are 18 bytes each: byte 40 is in line 3.
  put("model.txt", kOneNodeDeck);
  put("long.txt", "MODE           1\n\n" + kLongAnswer + "\n");
  put("comments.txt", "# two comment lines\n# and a MODE card\nMODE           1\n");
  const std::string refused =
      "  **** ERROR NO.15011 **** FILE READ ERROR ****\r\n"
      "                    *** FILE NAME = model.txt  LINE 3  IOSTAT =    39 ***\r\n";
  struct Case {
    const char* what;
    std::string input;
    std::vector<std::string> env;
    std::string expected;
  } cases[] = {
      // Conversion 2 looks for CONTROL and MODE cards before the road.
      {"probe of conversion 2", "2\nmodel.txt\n\n\n",
       test::failing_io("FAILIO_READ", "model.txt", 40),
       kBanner + kFilePrompt + kDataNo + kFactors + kFactorsMiss + refused + kEnd},
      {"long line",
       "2\nlong.txt\n\n\n",
       {},
       kBanner + kFilePrompt + kDataNo + kFactors + kFactorsMiss +
           "  **** ERROR NO.15011 **** FILE READ ERROR ****\r\n"
           "                    *** FILE NAME = long.txt  LINE 3 IS LONGER THAN 1048576 "
           "CHARACTERS  IOSTAT =    39 ***\r\n" +
           kEnd},
      // The road of conversion 0 looks for a CONTROL card first.
      {"probe of the road", "0\nmodel.txt\n0\n0\n",
       test::failing_io("FAILIO_READ", "model.txt", 40),
       kBanner + kFilePrompt + kFreeField + kFormat + refused + kEnd},
      // Answer 4 reads no deck: only the dialogue's look meets the failure.
      {"probe of answer 4", "4\ncomments.txt\n\n\n",
       test::failing_io("FAILIO_READ", "comments.txt", 5),
       kBanner + kFilePrompt + kDataNo + kFactors + kFactorsMiss +
           "  **** ERROR NO.15011 **** FILE READ ERROR ****\r\n"
           "                    *** FILE NAME = comments.txt  LINE 1  IOSTAT =    39 ***\r\n" +
           kEnd},
  };
  for (const Case& c : cases) {
    RunResult r = test::run_program(RADA_EXE, c.input, {}, c.env);
    EXPECT_EQ(r.out, c.expected) << c.what;
    EXPECT_EQ(r.err, "") << c.what;
    EXPECT_EQ(r.exit_status, 1) << c.what;
    EXPECT_FALSE(fs::exists("model.nas")) << c.what;
    EXPECT_FALSE(fs::exists("model.neu")) << c.what;
    EXPECT_FALSE(fs::exists("long.neu")) << c.what;
    EXPECT_FALSE(fs::exists("comments.neu")) << c.what;
  }
}

TEST_F(ConsoleDialogue, ADxfInformationFileThatCannotBeReadStopsTheRun) {
  // Its records are read without a status: the run ends with the
  // diagnostic, before any road.
  put("model.txt", kOneNodeDeck);
  put("dxf.txt", "1\nN\n1\n1\n");
  put("long.txt", "1\n" + std::string(1153434, 'N') + "\n1\n1\n");
  const struct {
    const char* file;
    std::vector<std::string> env;
  } cases[] = {{"dxf.txt", test::failing_io("FAILIO_READ", "dxf.txt", 3)}, {"long.txt", {}}};
  for (const auto& c : cases) {
    RunResult r = test::run_program(RADA_EXE, std::string("99\nmodel.txt\n0\n1\n") + c.file + "\n",
                                    {}, c.env);
    EXPECT_EQ(r.out, kBanner + kFilePrompt + kFreeField + kFormat + kDxfPrompt) << c.file;
    EXPECT_EQ(r.err, std::string("rada_ra2ri6_vor: severe (39): error during read, unit 9999, "
                                 "file ") +
                         c.file + "\r\n");
    EXPECT_EQ(r.exit_status, 39) << c.file;
    EXPECT_FALSE(fs::exists("model_acad.nas")) << c.file;
  }
}

}  // namespace
}  // namespace rada
