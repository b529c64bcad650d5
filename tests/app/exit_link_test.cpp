#include <gtest/gtest.h>

#include "core/package/link_for_shell.h"

namespace glimmer {
namespace {

struct LinkCase {
  const char* link;
  std::optional<std::string> handedOver;
};

class ExitLink : public testing::TestWithParam<LinkCase> {};

TEST_P(ExitLink, OnlyWebLinksReachTheOpener) {
  EXPECT_EQ(linkForShell(GetParam().link), GetParam().handedOver) << GetParam().link;
}

INSTANTIATE_TEST_SUITE_P(
    Links, ExitLink,
    testing::Values(LinkCase{"https://example.org/bye", "https://example.org/bye"},
                    LinkCase{"HTTP://EXAMPLE.ORG", "HTTP://EXAMPLE.ORG"},
                    LinkCase{"  mailto:me@example.org ", "mailto:me@example.org"},
                    LinkCase{"www.example.org/a page", "http://www.example.org/a%20page"},
                    LinkCase{"ftp://files.example.org/x", "ftp://files.example.org/x"},
                    LinkCase{"", std::nullopt}, LinkCase{"https://", std::nullopt},
                    LinkCase{"file:///home/user/run.sh", std::nullopt},
                    LinkCase{"/usr/bin/xterm", std::nullopt}, LinkCase{"--help", std::nullopt},
                    LinkCase{"javascript:alert(1)", std::nullopt},
                    LinkCase{"https://example.org/\nsecond", std::nullopt}));

}  // namespace
}  // namespace glimmer
