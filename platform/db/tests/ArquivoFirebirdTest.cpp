// What a database file that does not open (or fails half-way) is told as:
// the engine's one text for causes a clerk must tell apart, sorted by what
// the file shows; and damaged copies of a real database told truly.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Exceptions.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/detail/ArquivoFirebird.h"

namespace {

namespace fs = std::filesystem;
using pl::detail::ArquivoFirebirdEmPortugues;
using pl::detail::TFatosArquivoFirebird;

TEST(ArquivoFirebird, OTextoDoMotorEDitoPeloQueOArquivoMostra) {
  const TFatosArquivoFirebird inteiro{true, 40u * 16384u, 16384, false};
  const TFatosArquivoFirebird pequeno{true, 100, 0, false};
  const TFatosArquivoFirebird meiaPagina{true, 40u * 16384u + 512u, 16384, false};
  const TFatosArquivoFirebird semCabecalho{true, 40u * 16384u, 0, false};
  const TFatosArquivoFirebird discoRO{true, 40u * 16384u, 16384, true};
  const std::string menor = "o arquivo é menor do que um banco de dados: está vazio, cortado ou não é um banco de dados.";
  const std::string foraDoFim = "o arquivo do banco de dados está danificado: uma página dele aponta para além do fim "
                                "do arquivo (40 páginas de 16384 bytes), ou o arquivo foi cortado.";
  const std::string outra = "o arquivo é de outra versão do motor Firebird (estrutura em disco 13.0; este motor lê a "
                            "12.2) e não pode ser aberto por esta.";
  const std::string cabecalho = "o cabeçalho do arquivo do banco de dados (a primeira página) está danificado";
  const std::string ilegivel = "o arquivo do banco de dados está danificado: uma página dele está ilegível (o motor a "
                               "toma por cifrada, e o sistema não cifra os seus bancos).";
  const std::string permissao = "o arquivo do banco de dados só pode ser lido por este usuário";
  const std::string disco = "o disco do arquivo do banco de dados só permite leitura (está montado somente para "
                            "leitura)";
  const std::string tamanho = "I/O error during \"read\" operation for file \"/b.fdb\"\nFile size is less than expected";
  const std::string ods13 = "unsupported on-disk structure for file /b.fdb; found 13.0, support 12.2";
  const std::string leitura = "no permission for read-write access to database /b.fdb";
  struct Caso {
    const char* nome;
    std::string msg;
    TFatosArquivoFirebird fatos;
    std::string inicio;  // how the sentence starts
  } casos[] = {
      {"arquivo pequeno", tamanho, pequeno, menor},
      {"arquivo sem o fim da última página", tamanho, meiaPagina, menor},
      {"página que aponta além do fim", tamanho, inteiro, foraDoFim},
      {"estrutura de outra versão", ods13, inteiro, outra},
      {"versão que nenhum motor escreveu", "unsupported on-disk structure for file /b.fdb; found 4660.0, support 12.2",
       inteiro, cabecalho + ": a versão que ele traz (estrutura em disco 4660.0) não é de nenhum motor Firebird."},
      {"versão plausível num cabeçalho sem tamanho de página", ods13, semCabecalho, cabecalho},
      {"sem gravação: permissão", leitura, inteiro, permissao},
      {"sem gravação: disco somente leitura", leitura, discoRO, disco},
      {"disco somente leitura dito pelo sistema",
       "I/O error during \"open\" operation for file \"/b.fdb\"\nError while trying to open file\nRead-only file system",
       inteiro, disco},
      {"página tomada por cifrada", "Missing crypt plugin, but page appears encrypted", inteiro, ilegivel},
      {"outro texto", "deadlock", inteiro, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const std::string r = ArquivoFirebirdEmPortugues(c.msg, "/b.fdb", c.fatos);
    if (c.inicio.empty()) {
      EXPECT_EQ(r, "");
      continue;
    }
    EXPECT_EQ(r.rfind(c.inicio, 0), 0u) << r;
    // A damaged file names the check to run on it; the other causes do not.
    const bool danificado = c.inicio == foraDoFim || c.inicio == ilegivel || c.inicio.rfind(cabecalho, 0) == 0;
    EXPECT_EQ(r.find("gfix -v -full /b.fdb") != std::string::npos, danificado) << r;
  }
  EXPECT_EQ(pl::detail::ArquivoDaMensagemFirebird(tamanho), "/b.fdb");
  EXPECT_EQ(pl::detail::ArquivoDaMensagemFirebird(ods13), "/b.fdb");
}

// Copies of a real database, each damaged in one place, opened and read.
class ArquivoFirebirdDanificado : public ::testing::Test {
 protected:
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(pl::TTipoCon::FireBird);
    db_->Abrir();
    auto ds = pl::ExecutarSQL(
        "SELECT P.RDB$PAGE_NUMBER FROM RDB$PAGES P JOIN RDB$RELATIONS R ON R.RDB$RELATION_ID = P.RDB$RELATION_ID "
        "WHERE R.RDB$RELATION_NAME = 'EMPRESA' AND P.RDB$PAGE_TYPE = 4");
    ponteiro_ = ds->Fields(0)->AsInteger();
    ds.reset();
    pl::ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Um')");
    pl::FecharConexao();
  }
  void TearDown() override {
    pl::FecharConexao();
    db_.reset();
  }
  // A copy with `bytes` written at `posicao`; the message of opening it and
  // reading the companies ("" when it worked).
  std::string Abrir(const std::string& nome, std::uint64_t posicao, const std::string& bytes) {
    const fs::path copia = fs::path(db_->Config().Banco).parent_path() / nome;
    fs::copy_file(db_->Config().Banco, copia, fs::copy_options::overwrite_existing);
    {
      std::fstream f(copia, std::ios::in | std::ios::out | std::ios::binary);
      f.seekp(static_cast<std::streamoff>(posicao));
      f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    pl::TConfigConexao cfg = db_->Config();
    cfg.Banco = copia.string();
    try {
      pl::AbrirConexao(cfg, false);
      pl::ExecutarSQL("SELECT COUNT(*) FROM EMPRESA");
      pl::FecharConexao();
      return {};
    } catch (const std::exception& e) {
      pl::FecharConexao();
      return e.what();
    }
  }
  int TamanhoPagina() {
    std::ifstream f(db_->Config().Banco, std::ios::binary);
    unsigned char cab[18] = {};
    f.read(reinterpret_cast<char*>(cab), sizeof cab);
    return cab[16] | (cab[17] << 8);
  }
  std::unique_ptr<pl::TBancoTeste> db_;
  int ponteiro_ = 0;
};

TEST_F(ArquivoFirebirdDanificado, CadaDanoEDitoComoE) {
  const int pagina = TamanhoPagina();
  ASSERT_GT(ponteiro_, 0);
  auto le16 = [](int v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; };
  auto le32 = [](std::uint32_t v) {
    std::string r;
    for (int i = 0; i < 4; ++i) r += static_cast<char>((v >> (8 * i)) & 0xFF);
    return r;
  };
  // The header's version field (bytes 18-19) with a value no engine writes.
  std::string m = Abrir("cabecalho.fdb", 18, le16(0x1234));
  EXPECT_NE(m.find("o cabeçalho do arquivo do banco de dados (a primeira página) está danificado"), std::string::npos)
      << m;
  EXPECT_EQ(m.find("outra versão"), std::string::npos) << m;
  // The same field of a newer engine's file (Firebird 4: 13.0).
  m = Abrir("versao.fdb", 18, le16(0x800D));
  EXPECT_NE(m.find("o arquivo é de outra versão do motor Firebird (estrutura em disco 13.0"), std::string::npos) << m;
  // The companies' pointer page naming a data page far past the end.
  m = Abrir("ponteiro.fdb", static_cast<std::uint64_t>(ponteiro_) * static_cast<std::uint64_t>(pagina) + 32,
            le32(0x0FFFFFFF));
  EXPECT_NE(m.find("o arquivo do banco de dados está danificado: uma página dele aponta para além do fim do arquivo"),
            std::string::npos)
      << m;
  EXPECT_EQ(m.find("menor do que um banco de dados"), std::string::npos) << m;
  EXPECT_NE(m.find("gfix -v -full " + (fs::path(db_->Config().Banco).parent_path() / "ponteiro.fdb").string()),
            std::string::npos)
      << m;
  // A page whose flags byte took the engine's "encrypted" bit (as random
  // bytes over it do), read at the opening (page 3) or by a statement (the
  // companies' pointer page): a damaged file, named with its check, never
  // an encrypted database.
  for (const std::uint64_t p : {std::uint64_t{3}, static_cast<std::uint64_t>(ponteiro_)}) {
    SCOPED_TRACE(p);
    std::ifstream original(db_->Config().Banco, std::ios::binary);
    original.seekg(static_cast<std::streamoff>(p * static_cast<std::uint64_t>(pagina) + 1));
    const char flags = static_cast<char>(original.get() | 0x80);
    const std::string nome = "cifrada" + std::to_string(p) + ".fdb";
    m = Abrir(nome, p * static_cast<std::uint64_t>(pagina) + 1, std::string(1, flags));
    EXPECT_NE(m.find("o arquivo do banco de dados está danificado: uma página dele está ilegível"),
              std::string::npos)
        << m;
    EXPECT_NE(m.find("gfix -v -full " + (fs::path(db_->Config().Banco).parent_path() / nome).string() +
                     ") ou restaure a última cópia de segurança."),
              std::string::npos)
        << m;
    EXPECT_NE(m.find("Detalhe do motor: Missing crypt plugin, but page appears encrypted"), std::string::npos) << m;
  }
}

}  // namespace
