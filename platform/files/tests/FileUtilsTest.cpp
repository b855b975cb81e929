#include "platform/files/FileUtils.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

#include "platform/core/Exceptions.h"
#include "platform/files/PastaTemporaria.h"
#include "platform/files/detail/TempFile.h"
#include "platform/files/tests/TempDir.h"

using namespace pl;

TEST(FileUtils, WriteReadAndMove) {
  TempDir dir;
  // The system's texts join folders with "\".
  GravarConteudoEmArquivo(dir.Path() + "\\a.txt", std::string("x\0y\r\n", 5));
  EXPECT_EQ(LerArquivo(dir.File("a.txt")), std::string("x\0y\r\n", 5));
  GravarConteudoEmArquivo(dir.File("a.txt"), "novo");
  EXPECT_EQ(LerArquivo(dir.File("a.txt")), "novo");

  MoverArquivo(dir.File("a.txt"), dir.Path() + "\\Importados\\a.txt", true);
  EXPECT_FALSE(ArquivoExiste(dir.File("a.txt")));
  EXPECT_EQ(LerArquivo(dir.File("Importados/a.txt")), "novo");

  GravarConteudoEmArquivo(dir.File("b.txt"), "b");
  EXPECT_THROW(MoverArquivo(dir.File("b.txt"), dir.File("Importados/a.txt"), false), Exception);
  EXPECT_EQ(LerArquivo(dir.File("Importados/a.txt")), "novo");
  MoverArquivo(dir.File("b.txt"), dir.File("Importados/a.txt"), true);
  EXPECT_EQ(LerArquivo(dir.File("Importados/a.txt")), "b");

  try {
    MoverArquivo(dir.File("nada.txt"), dir.File("x.txt"));
    ADD_FAILURE() << "no error";
  } catch (const Exception& e) {
    EXPECT_NE(std::string(e.what()).find("nada.txt"), std::string::npos) << e.what();
  }
  EXPECT_THROW(LerArquivo(dir.File("nada.txt")), Exception);
  // A missing folder is created; a folder path that is a file is refused, naming it.
  GravarConteudoEmArquivo(dir.File("sem-pasta/sub/x.txt"), "x");
  EXPECT_EQ(LerArquivo(dir.File("sem-pasta/sub/x.txt")), "x");
  GravarConteudoEmArquivo(dir.File("arquivo.txt"), "y");
  try {
    GravarConteudoEmArquivo(dir.File("arquivo.txt/x.txt"), "x");
    ADD_FAILURE() << "no error";
  } catch (const Exception& e) {
    EXPECT_EQ(std::string(e.what()).rfind("Não foi possível criar a pasta de destino " + dir.File("arquivo.txt"), 0),
              0u)
        << e.what();
  }
  EXPECT_EQ(PegarDirTemp().back(), '/');
  EXPECT_EQ(JuntarCaminho("C:\\dados\\", "x.txt"), "C:/dados/x.txt");
  EXPECT_EQ(JuntarCaminho("", "x.txt"), "x.txt");
}

// Folders are created with their parents ("\" read as "/"); a file that
// stands in the way is an error naming the folder. Deleting a missing file
// is no error.
TEST(FileUtils, CreateFoldersAndDeleteFiles) {
  TempDir dir;
  CriarPasta(dir.Path() + "\\Empresa 0007\\sub");
  EXPECT_TRUE(PastaExiste(dir.File("Empresa 0007/sub")));
  CriarPasta(dir.File("Empresa 0007"));  // already there
  GravarConteudoEmArquivo(dir.File("arq"), "x");
  try {
    CriarPasta(dir.File("arq/sub"));
    ADD_FAILURE() << "no error";
  } catch (const Exception& e) {
    EXPECT_NE(std::string(e.what()).find("arq/sub"), std::string::npos) << e.what();
  }
  ExcluirArquivo(dir.File("arq"));
  EXPECT_FALSE(ArquivoExiste(dir.File("arq")));
  ExcluirArquivo(dir.File("arq"));
}

TEST(FileUtils, NamePartsOfFolders) {
  EXPECT_EQ(nFormatStr("0000", 7), "0007");
  EXPECT_EQ(nFormatStr("0000", 12345), "12345");
  EXPECT_EQ(RemoverBarraContraBarraString("Loja 1/2 \\ Centro"), "Loja 12  Centro");
}

// A full disk during a write: the file keeps what it held before (a new one
// is not left behind), no temporary stays in the folder, and the cause is
// named in the system's words.
TEST(FileUtils, FullDiskLeavesNothingHalfWritten) {
  TempDir dir;
  GravarConteudoEmArquivo(dir.File("a.txt"), "antes");
  AcrescentarConteudoEmArquivo(dir.File("b.txt"), "linha 1\n");
  struct TFim {
    ~TFim() { SimularErroGravacao(0); }
  } fim;
  SimularErroGravacao(ENOSPC);
  const std::string cheio = "não há espaço livre no disco";
  const struct {
    const char* arquivo;
    void (*gravar)(std::string_view, std::string_view);
  } casos[] = {{"a.txt", GravarConteudoEmArquivo},      {"nova.txt", GravarConteudoEmArquivo},
               {"b.txt", AcrescentarConteudoEmArquivo}, {"nova.txt", AcrescentarConteudoEmArquivo}};
  for (const auto& c : casos) {
    try {
      c.gravar(dir.File(c.arquivo), "depois\n");
      ADD_FAILURE() << c.arquivo << ": no error";
    } catch (const Exception& e) {
      const std::string m = e.what();
      EXPECT_NE(m.find(dir.File(c.arquivo)), std::string::npos) << m;
      EXPECT_NE(m.find(cheio), std::string::npos) << m;
    }
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"a.txt", "b.txt"})) << c.arquivo;
  }
  EXPECT_EQ(LerArquivo(dir.File("a.txt")), "antes");
  EXPECT_EQ(LerArquivo(dir.File("b.txt")), "linha 1\n");
  SimularErroGravacao(0);
  AcrescentarConteudoEmArquivo(dir.File("b.txt"), "linha 2\n");
  EXPECT_EQ(LerArquivo(dir.File("b.txt")), "linha 1\nlinha 2\n");
}

// The device that is always full gives the real error, without a mount.
TEST(FileUtils, AppendToTheFullDeviceNamesTheCause) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "/dev/full missing";
  try {
    AcrescentarConteudoEmArquivo("/dev/full", "x");
    ADD_FAILURE() << "no error";
  } catch (const Exception& e) {
    EXPECT_EQ(std::string(e.what()), "Não foi possível gravar o arquivo /dev/full: não há espaço livre no disco.");
  }
}

// The temporary file of a file another writer fills (its stream closed) is
// still this writer's: a sweep of the folder leaves it; published, the file
// gets the mode the umask says.
TEST(FileUtils, TemporarioComStreamFechadoSegueTravadoEModoDaUmask) {
  TempDir dir;
  const mode_t antes = ::umask(077);
  {
    files_detail::ArquivoTemporario a(dir.File("ctb.txt"));
    a.FecharStream();
    GravarConteudoEmArquivo(dir.File("outro.txt"), "o");  // sweeps the folder
    EXPECT_TRUE(std::filesystem::exists(a.Temporario()));
    struct stat st {};
    ASSERT_EQ(::stat(a.Temporario().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    a.Concluir();
  }
  for (const char* nome : {"ctb.txt", "outro.txt"}) {
    struct stat st {};
    ASSERT_EQ(::stat(dir.File(nome).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u) << nome;
  }
  ::umask(antes);
}

// Two runs get folders of their own, owner only; the end removes the run's
// files and a link left inside, never what the link points at.
TEST(FileUtils, PastaTemporariaPrivada) {
  TempDir fora;
  GravarConteudoEmArquivo(fora.File("alheio.txt"), "alheio");
  std::string a, b;
  {
    TPastaTemporaria p1("folha-teste-"), p2("folha-teste-");
    a = p1.Caminho();
    b = p2.Caminho();
    EXPECT_NE(a, b);
    ASSERT_EQ(a.back(), '/');
    struct stat st {};
    ASSERT_EQ(::lstat(a.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    GravarConteudoEmArquivo(p1.Arquivo("x.txt"), "x");
    std::filesystem::create_symlink(fora.Path(), p1.Arquivo("link"));
    TPastaTemporaria mantida("folha-teste-");
    mantida.Manter();
    GravarConteudoEmArquivo(mantida.Arquivo("y.txt"), "y");
    b = mantida.Caminho();
  }
  EXPECT_FALSE(std::filesystem::exists(a));
  EXPECT_EQ(LerArquivo(fora.File("alheio.txt")), "alheio");
  EXPECT_EQ(LerArquivo(b + "y.txt"), "y");
  std::filesystem::remove_all(b);
}
