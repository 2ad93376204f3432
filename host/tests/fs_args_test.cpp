/*
 * Tests the parsers that turn a page's file arguments into typed values: the percent-encoded path
 * header and the option objects of the file commands. Each parser returns an empty result for bad
 * input, and the option parsers also fill an error whose exact text, naming command and field, is
 * part of what callers get.
 */
#include "fs_args.h"

#include <gtest/gtest.h>

namespace corvantis {
namespace {

TEST(PathHeader, DecodesUriComponentsAndRefusesBrokenText) {
  const std::pair<const char*, const char*> good[] = {
      {"%2Fhome%2Fana%2Fa%20b.pdf", "/home/ana/a b.pdf"},
      {"/plain/path.csv", "/plain/path.csv"},
      {"%2Ftmp%2F%C3%B1and%C3%BA%20%231.pdf", "/tmp/ñandú #1.pdf"},
      {"file%3A%2F%2F%2Ftmp%2Fa.pdf", "file:///tmp/a.pdf"},
      {"", ""},
  };
  // The expected text is wrapped in an optional so that an empty header, which decodes to an empty
  // string, stays distinct from a failure.
  for (auto [in, out] : good) EXPECT_EQ(decode_uri_component(in), std::optional<std::string>(out)) << in;
  // After the cut-off and non-hex escapes and the NUL come bytes that are not valid UTF-8: a lone
  // lead byte, a wrong continuation, a surrogate, an overlong slash (C0 AF) and a code point past
  // the limit (F4 90 80 80 is U+110000).
  for (const char* bad : {"%", "%2", "%zz", "a%2", "%00", "%C3", "%C3%28", "%ED%A0%80", "%C0%AF", "%F4%90%80%80"}) {
    EXPECT_FALSE(decode_uri_component(bad)) << bad;
  }
}

TEST(WriteOptions, DefaultToCreateOrReplace) {
  ArgError error;
  for (const char* text : {"null", "{}"}) {
    auto w = parse_write_options(Json::parse(text), "write_file", &error);
    ASSERT_TRUE(w) << error.text;
    EXPECT_TRUE(w->create);
    EXPECT_FALSE(w->append);
    EXPECT_FALSE(w->create_new);
  }
  // JSON has no octal numbers, so the mode arrives in decimal: 420 is 6*64 + 4*8 + 4, that is
  // 0644.
  auto w = parse_write_options(Json::parse(R"({"append":true,"create":false,"mode":420})"), "write_file", &error);
  ASSERT_TRUE(w) << error.text;
  EXPECT_TRUE(w->append);
  EXPECT_FALSE(w->create);
  EXPECT_EQ(w->mode, 0644u);
}

TEST(FsOptions, RefuseUnknownOrMalformedFieldsByName) {
  // The error names the offending field, or just options when the value is not a map at all. The
  // upper limit 0o7777 is 4095, so 99999 is refused rather than cut down to its low bits.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"baseDir":13})",
       "invalid args `options.baseDir` for command `write_file`: unknown field `baseDir`, "
       "expected one of `append`, `create`, `createNew`, `mode`"},
      {R"({"append":"yes"})",
       "invalid args `options.append` for command `write_file`: invalid type: string "
       "\"yes\", expected a boolean"},
      {R"({"mode":-1})",
       "invalid args `options.mode` for command `write_file`: invalid type: integer `-1`, "
       "expected a permission mode from 0 to 0o7777"},
      {R"({"mode":99999})",
       "invalid args `options.mode` for command `write_file`: invalid type: integer "
       "`99999`, expected a permission mode from 0 to 0o7777"},
      {R"([1])", "invalid args `options` for command `write_file`: invalid type: sequence, expected a map"},
  };
  for (auto [text, expected] : cases) {
    ArgError error;
    EXPECT_FALSE(parse_write_options(Json::parse(text), "write_file", &error)) << text;
    EXPECT_EQ(error.text, expected);
  }
  ArgError error;
  EXPECT_FALSE(parse_no_options(Json::parse(R"({"x":1})"), "exists", &error));
  EXPECT_EQ(error.text, "invalid args `options.x` for command `exists`: unknown field `x`, there are no fields");
  // The number 1 is not accepted as true; a flag has to be a JSON boolean.
  EXPECT_FALSE(parse_mkdir_options(Json::parse(R"({"recursive":1})"), "mkdir", &error));
  auto open = parse_open_options(Json::parse(R"({"create":true})"), "open", &error);
  ASSERT_TRUE(open);
  EXPECT_TRUE(open->read);  // neither read nor write given: read
}

}  // namespace
}  // namespace corvantis
