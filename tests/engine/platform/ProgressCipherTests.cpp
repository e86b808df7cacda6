/*
 * Checks the cipher for saved progress: AES-128 in CBC mode with zero padding, written as Base64,
 * under a key derived by PBKDF2 from a password and a salt. Most tests encipher a text and
 * decipher it again, while one compares both directions with the openssl command-line tool, run as
 * a child process. The derived key is kept between calls, so the test of that key first forgets it
 * to get reference files. Refused input must give no value and an error text.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/AssetTestFolder.h"
#include "engine/platform/ProgressCipher.h"

namespace {

using engine::CipherSettings;
using engine::ProgressCipher;

// The built-in settings must equal these. The initialisation vector has to be exactly 16 bytes,
// one AES block.
const CipherSettings kShipped{"FERN_GLOWS", "Hq4#Tm9vPe2!Wc7u", "k8$Nr3Yb+Gx5Lt1j"};

// A realistic progress text: long enough that a wrong key cannot decipher it to UTF-8.
const std::string kRecord =
    "{\n  \"TutorialLevel\": 0,\n  \"TutorialStage\": 3,\n  \"CurrentLevel\": 2,\n"
    "  \"Resources\": [\n    {\n      \"Type\": 1,\n      \"Count\": 40\n    }\n  ],\n"
    "  \"PlayerPosition\": {\n    \"x\": 1.5,\n    \"y\": 0.0,\n    \"z\": -3.25\n  }\n}";

// A failure is recorded against the running test and gives an empty string, so callers can go on
// without a check of their own.
std::string Enciphered(std::string_view text, const CipherSettings& settings = kShipped) {
  std::string error;
  std::optional<std::string> file = ProgressCipher::Encipher(text, settings, error);
  EXPECT_TRUE(file) << error;
  return file.value_or("");
}

// The bytes are taken as unsigned because a negative char would shift to a negative index. Byte
// 0x4b becomes "4b": 0x4b >> 4 is 4 and 0x4b & 15 is 11.
std::string Hex(std::string_view bytes) {
  static const char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (unsigned char byte : bytes) {
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 15];
  }
  return hex;
}

// Runs a program with stdin from a file and returns its stdout, or nothing when it failed.
std::optional<std::string> RunTool(const std::vector<std::string>& arguments,
                                   std::string_view input, const AssetTestFolder& folder) {
  const std::filesystem::path in = folder.Root() / "tool-in";
  const std::filesystem::path out = folder.Root() / "tool-out";
  folder.Write(in, input);
  // The child puts the two files and /dev/null in place of its standard streams and becomes the
  // tool. If exec fails it leaves through _exit(127), so that it neither returns into the test
  // runner nor flushes the parent's buffered output a second time.
  const pid_t child = ::fork();
  if (child == 0) {
    const int inFd = ::open(in.c_str(), O_RDONLY);
    const int outFd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int nullFd = ::open("/dev/null", O_WRONLY);
    ::dup2(inFd, 0);
    ::dup2(outFd, 1);
    ::dup2(nullFd, 2);
    // exec takes mutable pointers ended by a null one. They point into the strings of arguments,
    // which stay alive until the program is replaced.
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
      argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    ::execvp(argv[0], argv.data());
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // A program that could not be started ends with 127, so a missing tool and a failing one look
  // the same to the caller.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  std::ifstream result(out, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(result), std::istreambuf_iterator<char>());
}

// The key as the openssl tool derives it, as hex; nothing when the tool is missing or too old.
std::optional<std::string> OpensslKey(const CipherSettings& settings,
                                      const AssetTestFolder& folder) {
  // Asks for a 16-byte key from PBKDF2 with SHA-1 and 1000 rounds. Password and salt are passed as
  // plain text, so neither needs a hex form here.
  std::optional<std::string> out =
      RunTool({"openssl", "kdf", "-keylen", "16", "-kdfopt", "digest:SHA1", "-kdfopt",
               "pass:" + settings.password, "-kdfopt", "salt:" + settings.salt, "-kdfopt",
               "iter:1000", "PBKDF2"},
              "", folder);
  if (!out) return std::nullopt;
  // The tool prints upper-case pairs with colons between them, such as "0A:FF"; keeping just the
  // hex digits in lower case gives "0aff".
  std::string hex;
  for (char c : *out)
    if (std::isxdigit(static_cast<unsigned char>(c))) hex += static_cast<char>(std::tolower(c));
  // 16 bytes make 32 digits. Output of any other length is treated like a missing tool.
  return hex.size() == 32 ? std::optional<std::string>(hex) : std::nullopt;
}

std::string WithoutNewline(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

TEST(ProgressCipher, SettingsAreTheShippedTextsUnlessTheEnvironmentSaysOtherwise) {
  for (const char* name :
       {"SALTMERE_CIPHER_PASSWORD", "SALTMERE_CIPHER_SALT", "SALTMERE_CIPHER_IV"})
    ::unsetenv(name);
  // The variables were removed first, since whoever runs the tests may have set them.
  const CipherSettings built = CipherSettings::Current();
  EXPECT_EQ(built.password, kShipped.password);
  EXPECT_EQ(built.salt, kShipped.salt);
  EXPECT_EQ(built.initialisationVector, kShipped.initialisationVector);

  ::setenv("SALTMERE_CIPHER_PASSWORD", "other", 1);
  ::setenv("SALTMERE_CIPHER_SALT", "pepper", 1);
  ::setenv("SALTMERE_CIPHER_IV", "0123456789abcdef", 1);
  // The settings are copied out before the variables are removed again, so no later test in this
  // process sees the overrides.
  const CipherSettings overridden = CipherSettings::Current();
  for (const char* name :
       {"SALTMERE_CIPHER_PASSWORD", "SALTMERE_CIPHER_SALT", "SALTMERE_CIPHER_IV"})
    ::unsetenv(name);
  EXPECT_EQ(overridden.password, "other");
  EXPECT_EQ(overridden.salt, "pepper");
  EXPECT_EQ(overridden.initialisationVector, "0123456789abcdef");
}

TEST(ProgressCipher, RoundTripsAndPadsOnlyToTheNextBlock) {
  struct Case {
    std::string text;
    // Base64 writes 4 letters for each 3 bytes begun. 17 characters pad to 32 bytes, which are 11
    // groups and so 44 letters; 16 characters stay 16 bytes, 6 groups and 24 letters.
    size_t fileLength;
  };
  const std::vector<Case> cases = {
      {"{}", 24},
      {std::string(15, 'a'), 24},
      {std::string(16, 'b'), 24},  // a whole block gets no extra block
      {std::string(17, 'c'), 44},  // 32 bytes of cipher text
      {std::string(32, 'd'), 44},
      {std::string(33, 'e'), 64},
      {"{\"Name\": \"Sal\xC3\xB6 \xE2\x9C\x93 \xF0\x9F\x8C\x8A\"}", 44},
      {kRecord, 4 * ((kRecord.size() + 15) / 16 * 16 + 2) / 3 / 4 * 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.size());
    const std::string file = Enciphered(c.text);
    EXPECT_EQ(file.size(), c.fileLength);
    // The file is one unbroken line, without even a final newline.
    EXPECT_EQ(file.find_first_of("\n\r "), std::string::npos);
    std::string error;
    EXPECT_EQ(ProgressCipher::Decipher(file, kShipped, error), c.text) << error;
  }

  // Zero padding cannot tell padding from the text's own trailing zeros: both go.
  std::string error;
  // The length 4 is given because a string built from the literal alone would stop at the first
  // zero. What comes back is two characters shorter than what went in.
  EXPECT_EQ(ProgressCipher::Decipher(Enciphered(std::string("ab\0\0", 4)), kShipped, error), "ab");
}

TEST(ProgressCipher, TheKeptKeyFollowsThePasswordAndTheSalt) {
  // One setting differs at a time and by a single letter, so a kept key compared on just one of
  // them would be caught.
  const CipherSettings otherPassword{"FERN_GLOWZ", kShipped.salt, kShipped.initialisationVector};
  const CipherSettings otherSalt{kShipped.password, "Hq4#Tm9vPe2!Wc7U",
                                 kShipped.initialisationVector};
  // Each file as a freshly derived key writes it.
  std::map<std::string, std::string> fresh;
  for (const CipherSettings* settings : {&kShipped, &otherPassword, &otherSalt}) {
    // Forgetting before each write forces a new derivation, which makes these files a reference
    // that does not depend on the kept key.
    ProgressCipher::ForgetKey();
    fresh[settings->password + settings->salt] = Enciphered(kRecord, *settings);
  }
  // Three entries show that password and salt joined together tell the settings apart; otherwise
  // one reference would overwrite another.
  ASSERT_EQ(fresh.size(), 3u);
  ASSERT_NE(fresh.begin()->second, std::next(fresh.begin())->second);

  // One change at a time, each way, with the key kept between calls.
  for (const CipherSettings* settings :
       {&kShipped, &otherPassword, &kShipped, &otherSalt, &kShipped, &kShipped}) {
    // The order goes to the other password and back, to the other salt and back, then repeats the
    // shipped settings. So the key has to be replaced after each change, and the last round covers
    // reuse without one.
    SCOPED_TRACE(settings->password + " " + settings->salt);
    const std::string file = Enciphered(kRecord, *settings);
    EXPECT_EQ(file, fresh[settings->password + settings->salt]);
    std::string error;
    EXPECT_EQ(ProgressCipher::Decipher(file, *settings, error), kRecord) << error;
  }
}

// The file text broken into lines of width letters, each ended by lineEnd.
std::string Wrapped(std::string_view text, size_t width, std::string_view lineEnd) {
  // The last line may be shorter but is ended as well: 100 letters at width 64 give lines of 64
  // and 36.
  std::string lines;
  for (size_t at = 0; at < text.size(); at += width)
    lines.append(text.substr(at, width)).append(lineEnd);
  return lines;
}

TEST(ProgressCipher, ReadsBase64WithWhitespaceAsToolsWriteIt) {
  const std::string file = Enciphered(kRecord);
  // More than 152 letters make at least three lines even at 76 columns, so the wrapped cases have
  // line ends inside the text.
  ASSERT_GT(file.size(), 76u * 2);
  struct Case {
    const char* name;
    std::string file;
  };
  const std::vector<Case> cases = {
      {"a final newline", file + "\n"},
      {"a final CRLF", file + "\r\n"},
      {"wrapped at 64 columns", Wrapped(file, 64, "\n")},
      {"wrapped at 76 columns with CRLF", Wrapped(file, 76, "\r\n")},
      {"spaces and tabs around it", " \t" + file + " \n\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    EXPECT_EQ(ProgressCipher::Decipher(c.file, kShipped, error), kRecord) << error;
  }
}

TEST(ProgressCipher, OnlyTrailingZeroBytesArePadding) {
  using namespace std::string_literals;
  struct Case {
    const char* name;
    std::string plainText;
    // Empty where deciphering must refuse: a zero byte with other text after it cannot be padding.
    std::optional<std::string> read;
  };
  // The s suffix keeps the zeros inside the literals; a plain literal turned into a string would
  // end at the first one.
  const std::vector<Case> cases = {
      {"zeros after the text", "{\"a\": 1}\0\0"s, "{\"a\": 1}"},
      {"a whole block of zeros after the text", "{\"a\": 1}"s + std::string(16, '\0'),
       "{\"a\": 1}"},
      {"a zero before more text", "{\"a\": 1}\0{\"b\": 2}"s, std::nullopt},
      {"a zero inside a string", "{\"a\": \"x\0y\"}"s, std::nullopt},
      {"a zero first", "\0{\"a\": 1}"s, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    EXPECT_EQ(ProgressCipher::Decipher(Enciphered(c.plainText), kShipped, error), c.read);
    // An error text is expected exactly when there is no value, so a successful read leaves it
    // empty.
    EXPECT_EQ(error.empty(), c.read.has_value()) << error;
  }
}

TEST(ProgressCipher, MatchesTheOpensslToolBothWays) {
  AssetTestFolder folder;
  const std::optional<std::string> key = OpensslKey(kShipped, folder);
  // The test is skipped, not failed, where openssl lacks the command, as the comparisons below
  // need its key.
  if (!key) GTEST_SKIP() << "no openssl tool with the kdf command";
  // Compared with a fixed value as well, so that a change to the settings or the derivation shows
  // here and not just as differing cipher text.
  EXPECT_EQ(*key, "550f047da97194727d30d01a9b87a57a");
  const std::string iv = Hex(kShipped.initialisationVector);

  // A long record is enciphered a piece at a time; its pieces must join seamlessly.
  std::string longRecord;
  while (longRecord.size() < 10000) longRecord += kRecord;
  for (const std::string& text : {kRecord, longRecord, std::string(16, 'x'), std::string("{}")}) {
    SCOPED_TRACE(text.size());
    std::string padded = text;
    // With -nopad openssl adds no padding and takes whole blocks only, so the zeros are added
    // here: 2 bytes grow to 16, while 16 stay 16.
    padded.resize((text.size() + 15) / 16 * 16, '\0');

    const std::optional<std::string> theirs = RunTool(
        {"openssl", "enc", "-aes-128-cbc", "-K", *key, "-iv", iv, "-nopad", "-base64", "-A"},
        padded, folder);
    ASSERT_TRUE(theirs);
    // Key and initialisation vector are fixed, so the same text gives the same bytes and the two
    // files can be compared letter for letter.
    EXPECT_EQ(Enciphered(text), WithoutNewline(*theirs));
    // Without -A the tool wraps its Base64 at 64 columns; both forms end in a newline.
    const std::optional<std::string> wrapped =
        RunTool({"openssl", "enc", "-aes-128-cbc", "-K", *key, "-iv", iv, "-nopad", "-base64"},
                padded, folder);
    ASSERT_TRUE(wrapped);
    for (const std::string& file : {*theirs, *wrapped}) {
      std::string error;
      EXPECT_EQ(ProgressCipher::Decipher(file, kShipped, error), text) << error;
    }

    const std::optional<std::string> deciphered = RunTool(
        {"openssl", "enc", "-d", "-aes-128-cbc", "-K", *key, "-iv", iv, "-nopad", "-base64", "-A"},
        Enciphered(text), folder);
    ASSERT_TRUE(deciphered);
    // openssl leaves the zeros in place, hence the comparison with the padded text; Decipher above
    // gives the text without them.
    EXPECT_EQ(*deciphered, padded);
  }
}

TEST(ProgressCipher, RefusesWhatItCannotHaveWritten) {
  const std::string good = Enciphered(kRecord);
  const std::string block = Enciphered(std::string(16, 'q'));  // 24 characters, "==" at the end
  ASSERT_TRUE(block.ends_with("=="));
  std::string wrongBits = block;
  // The low four bits of the last letter hold no data and must be zero.
  const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  // 16 bytes are five groups of 3 and one byte over. That byte fills letter 20 and the top two
  // bits of letter 21, so flipping the lowest bit, as from Q (16) to R (17), changes no data. A
  // lenient decoder would accept it.
  wrongBits[21] = alphabet[alphabet.find(wrongBits[21]) ^ 1];
  struct Case {
    const char* name;
    std::string file;
    CipherSettings settings;
  };
  // The cases fail at different stages. The first ones are not proper Base64; dropping 8 letters
  // or giving "AAAAAAAA", which is 6 bytes, leaves no whole number of blocks; a wrong key yields
  // bytes that are not UTF-8; the last two have an initialisation vector of 15 and 17 bytes.
  const std::vector<Case> cases = {
      {"empty", "", kShipped},
      {"not Base64", "this is not base64!!", kShipped},
      {"a letter replaced by a space", ' ' + good.substr(1), kShipped},
      {"padding missing", block.substr(0, 22), kShipped},
      {"padding inside", "QQ==" + block, kShipped},
      {"stray padding bits", wrongBits, kShipped},
      {"URL alphabet", std::string("-_").append(good, 2), kShipped},
      {"truncated inside a block", good.substr(0, good.size() - 8), kShipped},
      {"Base64 of no whole block", "AAAAAAAA", kShipped},
      {"wrong password", good, {"FERN_GLOWZ", kShipped.salt, kShipped.initialisationVector}},
      {"wrong salt", good, {kShipped.password, "Hq4#Tm9vPe2!Wc7U", kShipped.initialisationVector}},
      {"short initialisation vector", good, {kShipped.password, kShipped.salt, "k8$Nr3Yb+Gx5Lt1"}},
      {"long initialisation vector", good, {kShipped.password, kShipped.salt, "k8$Nr3Yb+Gx5Lt1jj"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    EXPECT_EQ(ProgressCipher::Decipher(c.file, c.settings, error), std::nullopt);
    EXPECT_FALSE(error.empty());
    // Error texts may end up in logs, so they must not contain the password.
    EXPECT_EQ(error.find(c.settings.password), std::string::npos);
  }

  std::string error;
  // Empty text is refused when writing too, which matches the refusal of an empty file when
  // reading.
  EXPECT_EQ(ProgressCipher::Encipher("", kShipped, error), std::nullopt);
  EXPECT_FALSE(error.empty());
  error.clear();
  // "too short" is 9 bytes where 16 are needed, so Encipher checks the vector just as Decipher
  // does.
  EXPECT_EQ(ProgressCipher::Encipher("{}", {"p", "s", "too short"}, error), std::nullopt);
  EXPECT_FALSE(error.empty());
}

}  // namespace
