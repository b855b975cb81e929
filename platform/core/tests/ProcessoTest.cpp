#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Processo.h"

using namespace pl;

// A live process counts as running; one that ended does not; a number
// whose process started after the given moment belongs to another process.
TEST(Processo, ExisteSoEnquantoRodaEDesdeAntesDaMarca) {
  EXPECT_TRUE(ProcessoExiste(ProcessoAtual()));
  EXPECT_TRUE(ProcessoExiste(ProcessoAtual(), Now()));
  EXPECT_FALSE(ProcessoExiste(ProcessoAtual(), EncodeDate(2001, 1, 1)));
  // Process 1 runs as another user: present all the same.
  EXPECT_TRUE(ProcessoExiste(1));

  const pid_t filho = ::fork();
  if (filho == 0) ::_exit(0);
  int estado = 0;
  ::waitpid(filho, &estado, 0);
  EXPECT_FALSE(ProcessoExiste(static_cast<int>(filho)));
  EXPECT_FALSE(ProcessoExiste(0));
  EXPECT_FALSE(ProcessoExiste(-1));

  EXPECT_FALSE(NomeMaquina().empty());
  EXPECT_FALSE(LoginUsuarioSistema().empty());
}

// Paths the build gives relative to the programs' folder become absolute.
TEST(Processo, CaminhoJuntoAoPrograma) {
  const std::filesystem::path pasta = PastaPrograma();
  EXPECT_EQ(JuntoAoPrograma("x.so"), (pasta / "x.so").string());
  EXPECT_EQ(JuntoAoPrograma("../testplugins/x.so"), (pasta.parent_path() / "testplugins" / "x.so").string());
  EXPECT_EQ(JuntoAoPrograma("/abs/x.so"), "/abs/x.so");
}
