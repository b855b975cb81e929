// The documents of a cloud run: the server prefix and path rewrite of the
// portal files (on a table of the columns the rewrite reads and keys on), and
// the packing of the temporary folder.
#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "staffdesk/automated-calculation/EmpacotamentoNuvem.h"

namespace {

namespace fs = std::filesystem;

// The folder part "\Automação Folha\" is replaced by the server prefix, then backslashes become
// slashes. In the second case "C:\Temp" joined to "\\srv\docs\Aut\" gives C:/Temp//srv/docs/Aut/.
// The third path lacks that folder, so only its slashes change.
TEST(EmpacotamentoNuvem, PathsPointAtTheServerFolder) {
  struct {
    const char* arquivo;
    const char* pasta;
    const char* esperado;
  } casos[] = {
      {"C:\\Temp\\Automação Folha\\1\\2025-06\\0001\\GPS.pdf", "D:\\clientes\\~PASTAARQ\\x",
       "C:/Temp/~PASTAARQ/x/Aut/1/2025-06/0001/GPS.pdf"},
      {"C:\\Temp\\Automação Folha\\Holerite.pdf", "\\\\srv\\docs", "C:/Temp//srv/docs/Aut/Holerite.pdf"},
      {"C:\\Outra\\Holerite.pdf", "\\\\srv\\docs", "C:/Outra/Holerite.pdf"},
  };
  for (const auto& c : casos) EXPECT_EQ(staffdesk::ReescreverArquivoFendo(c.arquivo, c.pasta), c.esperado);
  // When the folder contains ~PASTAARQ, whatever comes before it is dropped and the prefix begins
  // with a backslash; otherwise the whole path is kept. Both end in \Aut\.
  EXPECT_EQ(staffdesk::PrefixoServidor("X:\\a\\~PASTAARQ\\b"), "\\~PASTAARQ\\b\\Aut\\");
  EXPECT_EQ(staffdesk::PrefixoServidor("X:\\a"), "X:\\a\\Aut\\");
}

// Packs a small tree and reads it back with libzip, checking entry names, size and compression.
TEST(EmpacotamentoNuvem, FolderIsPackedWithItsSubfolders) {
  const fs::path base = fs::temp_directory_path() / ("empacotar-" + std::to_string(::getpid()));
  fs::create_directories(base / "docs" / "0001");
  // The temporary stream closes at the end of the statement, so the nine bytes are on disk before
  // the folder is packed.
  std::ofstream(base / "docs" / "0001" / "GPS.pdf") << "%PDF guia";
  std::ofstream(base / "docs" / "lista.txt") << "texto";
  // The archive lies beside docs and not inside it, so it does not become part of what is packed.
  const std::string zipPath = (base / "AutomacaoFolha.zip").string();
  staffdesk::CompactarPasta((base / "docs").string(), zipPath);
  int erro = 0;
  zip_t* z = zip_open(zipPath.c_str(), ZIP_RDONLY, &erro);
  ASSERT_NE(z, nullptr);
  zip_stat_t st;
  // Entry names are relative to the packed folder and use slashes: 0001/GPS.pdf, without docs in
  // front. The assertion also guards st, which is filled only on success.
  ASSERT_EQ(zip_stat(z, "0001/GPS.pdf", 0, &st), 0);
  EXPECT_EQ(st.size, 9u);
  EXPECT_EQ(st.comp_method, ZIP_CM_DEFLATE);
  EXPECT_EQ(zip_stat(z, "lista.txt", 0, &st), 0);
  zip_close(z);
  // The target folder does not exist, and the failure to create the archive must reach the caller
  // as an exception.
  EXPECT_THROW(staffdesk::CompactarPasta((base / "docs").string(), (base / "nao" / "existe.zip").string()),
               std::exception);
  fs::remove_all(base);
}

// Five rows with similar paths, of which only the three of configuration 1 in June 2025 may
// change. The May row and the row of configuration 2 differ from them in one key each and must
// keep their path.
TEST(EmpacotamentoNuvem, RunRowsOfThePortalFilesAreRewritten) {
  auto banco = pl::TBancoTeste::Novo(pl::TTipoCon::FireBird);
  banco->Abrir();
  // Two payslips of one report differ by their contract only.
  for (const char* sql : {
           "INSERT INTO CALCAUTOARQFENDO (CODIGOCONFIG, CODIGOEMPRESA, CODIGOESTAB, COMPETENCIA, ETAPA, NOMERELATORIO, "
           "CODIGOFUNCCONTR, STATUS, ARQUIVO) VALUES (1, 1, 1, DATE '2025-06-01', 11, 'GPS', 0, 'Não Sincronizado', "
           "'C:\\T\\Automação Folha\\GPS.pdf')",
           "INSERT INTO CALCAUTOARQFENDO (CODIGOCONFIG, CODIGOEMPRESA, CODIGOESTAB, COMPETENCIA, ETAPA, NOMERELATORIO, "
           "CODIGOFUNCCONTR, STATUS, ARQUIVO) VALUES (1, 1, 1, DATE '2025-06-01', 12, 'Holerite', 7, 'Não Sincronizado', "
           "'C:\\T\\Automação Folha\\H.pdf')",
           "INSERT INTO CALCAUTOARQFENDO (CODIGOCONFIG, CODIGOEMPRESA, CODIGOESTAB, COMPETENCIA, ETAPA, NOMERELATORIO, "
           "CODIGOFUNCCONTR, STATUS, ARQUIVO) VALUES (1, 1, 1, DATE '2025-06-01', 12, 'Holerite', 8, 'Não Sincronizado', "
           "'C:\\T\\Automação Folha\\H8.pdf')",
           "INSERT INTO CALCAUTOARQFENDO (CODIGOCONFIG, CODIGOEMPRESA, CODIGOESTAB, COMPETENCIA, ETAPA, NOMERELATORIO, "
           "CODIGOFUNCCONTR, STATUS, ARQUIVO) VALUES (1, 1, 1, DATE '2025-05-01', 11, 'GPS', 0, 'Não Sincronizado', "
           "'C:\\T\\Automação Folha\\GPS.pdf')",
           "INSERT INTO CALCAUTOARQFENDO (CODIGOCONFIG, CODIGOEMPRESA, CODIGOESTAB, COMPETENCIA, ETAPA, NOMERELATORIO, "
           "CODIGOFUNCCONTR, STATUS, ARQUIVO) VALUES (2, 1, 1, DATE '2025-06-01', 11, 'GPS', 0, 'Não Sincronizado', "
           "'C:\\T\\Automação Folha\\GPS.pdf')",
       })
    pl::ExecutarSQLDireto(sql);
  // The prefix for this folder is "S:\nuvem\Aut\", which starts without a backslash and so joins
  // directly to "C:\T", giving C:/TS:/nuvem/Aut/.
  staffdesk::ReescreverCaminhosArquivosFendo(1, pl::EncodeDate(2025, 6, 1), "S:\\nuvem");
  // The fixed order makes the comparison by position possible: the May row comes first, then the
  // June rows by stage and contract, and configuration 2 last.
  auto ds = pl::ExecutarSQL(
      "SELECT CODIGOCONFIG, COMPETENCIA, ETAPA, CODIGOFUNCCONTR, ARQUIVO FROM CALCAUTOARQFENDO ORDER BY 1, 2, 3, 4");
  std::vector<std::string> r;
  for (ds->First(); !ds->Eof(); ds->Next()) r.push_back(ds->Fields(4)->AsString());
  EXPECT_EQ(r, (std::vector<std::string>{"C:\\T\\Automação Folha\\GPS.pdf", "C:/TS:/nuvem/Aut/GPS.pdf",
                                         "C:/TS:/nuvem/Aut/H.pdf", "C:/TS:/nuvem/Aut/H8.pdf",
                                         "C:\\T\\Automação Folha\\GPS.pdf"}));
  pl::FecharConexao();
}

}  // namespace
