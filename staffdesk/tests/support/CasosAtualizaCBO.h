#pragma once
// The CBO update from "PlanilhaCBO/CBO.txt" beside the program, run as the
// host runs it. The processes running the Firebird and the PostgreSQL cases
// share that folder, so each case holds a lock on it while it writes and reads
// the file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/Config.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Execucao.h"
#include "staffdesk/tests/support/TelaComPastaFixture.h"

namespace teste_atualiza_cbo {

inline std::vector<std::string> Fixture() {
  return {"INSERT INTO CBO (CBO, DESCRCBO) VALUES ('411005', 'Auxiliar de escritório')",
          "INSERT INTO CBO (CBO, DESCRCBO) VALUES ('252105', 'Administrador')",
          "INSERT INTO CBO (CBO, DESCRCBO) VALUES ('999999', 'Fora do arquivo')"};
}

class AtualizaCBOFixture : public teste_tela_pasta::TelaComPastaFixture,
                           public ::testing::WithParamInterface<pl::TTipoCon> {
 protected:
  AtualizaCBOFixture() : TelaComPastaFixture("cbotxt", &Fixture) {}
  pl::TTipoCon Tipo() const override { return GetParam(); }
  void SetUp() override {
    TelaComPastaFixture::SetUp();
    if (!Preparado()) return;
    pasta_cbo_ = std::filesystem::path(pl::PastaPrograma()) / "PlanilhaCBO";
    std::filesystem::create_directories(pasta_cbo_);
    trava_ = ::open((pasta_cbo_ / ".trava").c_str(), O_CREAT | O_RDWR, 0644);
    ASSERT_GE(trava_, 0);
    ASSERT_EQ(::flock(trava_, LOCK_EX), 0);
  }
  void TearDown() override {
    if (trava_ >= 0) {
      std::error_code ec;
      std::filesystem::remove(pasta_cbo_ / "CBO.txt", ec);
      ::flock(trava_, LOCK_UN);
      ::close(trava_);
    }
    TelaComPastaFixture::TearDown();
  }
  void Arquivo(const std::string& bytes) {
    std::ofstream(pasta_cbo_ / "CBO.txt", std::ios::binary) << bytes;
  }
  pl::TnResultadoExecucao Rodar() {
    pl::TnPedidoExecucao p;
    p.Tela = "actTnMoxDPAtualizaCBO";
    p.Valores = {{"pConfirmarAtualizacao", "0"}};
    return pl::ExecutarTela(p);
  }
  static std::vector<std::string> Tabela() {
    std::vector<std::string> r;
    auto ds = pl::ExecutarSQL("SELECT CBO, DESCRCBO FROM CBO ORDER BY CBO");
    for (ds->First(); !ds->Eof(); ds->Next())
      r.push_back(ds->Fields(0)->AsString() + "|" + ds->Fields(1)->AsString());
    return r;
  }

  std::filesystem::path pasta_cbo_;
  int trava_ = -1;
};

const std::vector<std::string> kTabelaInicial = {"252105|Administrador", "411005|Auxiliar de escritório",
                                                 "999999|Fora do arquivo"};

TEST_P(AtualizaCBOFixture, AtualizaCBOArquivoIgualNadaMuda) {
  // CP1252 bytes; blanks around the fields do not count.
  Arquivo("411005; Auxiliar de escrit\xF3rio \r\n252105;Administrador;extra\r\n");
  const auto r = Rodar();
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_NE(r.Arvore.ParaTexto().find("Inseridos 0 registros. Atualizados 0 registros. Processo finalizado com "
                                      "sucesso."),
            std::string::npos)
      << r.Arvore.ParaTexto();
  EXPECT_EQ(Tabela(), kTabelaInicial);
}

TEST_P(AtualizaCBOFixture, AtualizaCBOInsereEAtualiza) {
  // A case-only change is an update; a code listed twice is inserted once
  // and updated by its second line; a code absent from the file stays.
  Arquivo("\xEF\xBB\xBF" "411005;Auxiliar de Escritório\n782305;Motorista\n782305;Motorista de carga\n"
          "252105;Administrador");
  const auto r = Rodar();
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_NE(r.Arvore.ParaTexto().find("Inseridos 1 registros. Atualizados 2 registros. Processo finalizado com "
                                      "sucesso."),
            std::string::npos)
      << r.Arvore.ParaTexto();
  EXPECT_EQ(Tabela(), (std::vector<std::string>{"252105|Administrador", "411005|Auxiliar de Escritório",
                                                "782305|Motorista de carga", "999999|Fora do arquivo"}));
}

TEST_P(AtualizaCBOFixture, AtualizaCBOLinhaVaziaNadaMuda) {
  Arquivo("782305;Motorista\r\n\r\n411005;Outro\r\n");
  const auto r = Rodar();
  EXPECT_NE(r.Codigo, pl::csConcluido);
  EXPECT_EQ(r.Mensagem.rfind("Ocorreu um erro durante o processo de importação de CBO. Erro: ", 0), 0u)
      << r.Mensagem;
  EXPECT_NE(r.Mensagem.find("linha 2"), std::string::npos) << r.Mensagem;
  EXPECT_EQ(Tabela(), kTabelaInicial);
  // A missing file names the path looked for.
  std::filesystem::remove(pasta_cbo_ / "CBO.txt");
  const auto m = Rodar();
  EXPECT_EQ(m.Mensagem.rfind("Não foi possível carregar o arquivo CBO.txt. Erro: ", 0), 0u) << m.Mensagem;
  EXPECT_NE(m.Mensagem.find((pasta_cbo_ / "CBO.txt").string()), std::string::npos) << m.Mensagem;
}

}  // namespace teste_atualiza_cbo
