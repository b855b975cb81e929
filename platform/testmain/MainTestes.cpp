// The main of every test program: each program runs in an output folder of
// its own (FOLHA_SAIDA, the default output folder of screens and of the host
// programs the tests start, and GoogleTest's TempDir()), made fresh under the system's temporary folder
// and removed at the end unless a test failed, so no test writes into the
// folder it was started from.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // A death test's child process (the program run again by GoogleTest)
  // writes into its parent's folder, which the parent removes.
  const char* herdada = std::getenv("FOLHA_SAIDA");
  if (!GTEST_FLAG_GET(internal_run_death_test).empty() && herdada && *herdada) return RUN_ALL_TESTS();
  std::string modelo = (std::filesystem::temp_directory_path() / "folha-testes.XXXXXX").string();
  const char* pasta = ::mkdtemp(modelo.data());
  if (pasta == nullptr) {
    std::perror("mkdtemp");
    return 2;
  }
  ::setenv("FOLHA_SAIDA", pasta, 1);
  // ::testing::TempDir() too, so the folders tests make there go with it.
  ::setenv("TEST_TMPDIR", pasta, 1);
  const int r = RUN_ALL_TESTS();
  std::error_code ec;
  if (r == 0)
    std::filesystem::remove_all(pasta, ec);
  else
    std::fprintf(stderr, "Saídas dos testes mantidas em %s\n", pasta);
  return r;
}
