// The main of every test program: each program runs in an output folder of
// its own (FOLHA_SAIDA, the default output folder of screens and of the host
// programs the tests start, GoogleTest's TempDir(), TMPDIR and the settings
// file FOLHA_INI), made fresh under the system's temporary folder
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
  // ::testing::TempDir() and the system's temporary folder too (TMPDIR, read
  // by std::filesystem::temp_directory_path), so the folders tests make
  // there go with it, even a case folder named after a parameterised test
  // ("Nome/0") whose parent its own clean-up leaves behind.
  ::setenv("TEST_TMPDIR", pasta, 1);
  ::setenv("TMPDIR", pasta, 1);
  // The product's settings file there too, for the program and the hosts it
  // starts: what a screen keeps in it when it closes (the event screen's
  // ordering) never lands beside the programs of the build, nor in a file
  // the shell's FOLHA_INI names. A test that needs a file of its own sets
  // FOLHA_INI itself.
  ::setenv("FOLHA_INI", (std::string(pasta) + "/folha.ini").c_str(), 1);
  const int r = RUN_ALL_TESTS();
  std::error_code ec;
  if (r == 0)
    std::filesystem::remove_all(pasta, ec);
  else
    std::fprintf(stderr, "Saídas dos testes mantidas em %s\n", pasta);
  return r;
}
