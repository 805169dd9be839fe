#include "platform/core/default_extension.h"

#include <gtest/gtest.h>

namespace {

TEST(WithDefaultExtension, AddsTheExtensionOnlyToANameWithoutOne) {
  struct Case {
    const char* path;
    const char* extension;
    const char* expected;
  };
  const Case cases[] = {
      {"/tmp/shot", "png", "/tmp/shot.png"},
      {"shot", "png", "shot.png"},
      {"/tmp/shot.png", "png", "/tmp/shot.png"},
      {"/tmp/shot.gif", "png", "/tmp/shot.gif"},   // the user's own extension stays
      {"/tmp/shot.PNG", "png", "/tmp/shot.PNG"},
      {"/tmp/.shot", "png", "/tmp/.shot.png"},     // a leading dot makes no extension
      {"/tmp/shot.", "png", "/tmp/shot."},         // a final dot asks for none
      {"/tmp.d/shot", "png", "/tmp.d/shot.png"},   // a dot in a folder's name is no extension
      {"/tmp/shot", ".png", "/tmp/shot.png"},
      {"/tmp/shot", "", "/tmp/shot"},              // no default extension
      {"/tmp/", "png", "/tmp/"},                   // no file name
      {"", "png", ""},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(WithDefaultExtension(test.path, test.extension), test.expected) << test.path << " " << test.extension;
  }
}

}  // namespace
